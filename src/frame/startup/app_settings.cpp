/*
 * Reads the build's settings from a JSON resource, lets a local setting replace the build type,
 * and shortens the configuration URL for display. Each retrieval reads and parses the resource
 * again and returns a separate object, so a change made through Configure stays in that object.
 */
#include "frame/startup/app_settings.h"

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/settings.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Quillon::Kinetra {

namespace {

constexpr std::string_view PATH_IN_RESOURCES = "data/AppSettings.json";
constexpr size_t SHORT_URL_DOMAIN_MAX_LENGTH = 13;
constexpr size_t SHORT_URL_REMAINDER_MAX_LENGTH = 8;

/// Drops leading parts while the text is too long and has more than two, then keeps its end.
std::string Shorten(std::string_view pText, char pSeparator, size_t pMaxLength, std::string_view pMarkOfCut) {
    std::string_view mark;
    // The mark counts towards the length. With '/' and a limit of 8, "one/two/three/" loses "one/"
    // and then "two/", and comes out as "/three/", 7 long.
    while (mark.size() + pText.size() > pMaxLength && std::ranges::count(pText, pSeparator) > 1) {
        pText.remove_prefix(pText.find(pSeparator) + 1);
        mark = pMarkOfCut;
    }
    const std::string text = std::string(mark).append(pText);
    // Two parts can still be too long, so only the last characters are kept. The minimum makes a
    // short text start at 0 instead of wrapping below it.
    return text.substr(text.size() - std::min(text.size(), pMaxLength));
}

} // namespace

std::optional<AppSettings> AppSettings::RetrieveAppSettings(bool pAndReportErrorIfMissing) {
    try {
        // A resource that cannot be read, malformed JSON, an absent key and an unknown build type
        // all throw and end in the catch below, so the caller gets complete settings or none.
        const auto json = nlohmann::ordered_json::parse(Files::ReadResource(PATH_IN_RESOURCES).value());
        AppSettings settings;
        json.at("projectNamespace").get_to(settings._projectNamespace);
        json.at("version").get_to(settings._version);
        settings.Configure(EnumFromName<BuildType>(json.at("buildType").get<std::string>()).value(),
                           json.at("configURL"), json.at("iOSBuildNumber"), json.at("androidBundleVersionCode"));
        // Applied after Configure, which would otherwise overwrite it. A name that is no build
        // type is logged, and the one from the resource stays.
        if (const std::string wanted = Settings::Get(BUILD_TYPE_SETTING); !wanted.empty()) {
            if (const auto buildType = EnumFromName<BuildType>(wanted))
                settings._buildType = *buildType;
            else
                Log::Error(fmt::format("The setting {} is '{}', which is none of Dev, ShareWeb, ShareQuillon, "
                                       "ShareClient and Release",
                                       BUILD_TYPE_SETTING, wanted));
        }
        return settings;
    } catch (const std::exception&) {
        if (pAndReportErrorIfMissing)
            Log::Error("AppSettings object missing from 'content/" + std::string(PATH_IN_RESOURCES) + "'");
        return std::nullopt;
    }
}

// Settings that cannot be read count as no development build, although the member's default is
// Dev.
bool AppSettings::IsDevelopmentBuild() {
    const auto settings = RetrieveAppSettings();
    return settings && settings->buildType() == BuildType::Dev;
}

void AppSettings::Configure(BuildType pBuildType, std::string pConfigURL, int pIOSBuildNumber,
                            int pAndroidBundleVersionCode) {
    _buildType = pBuildType;
    _configURL = std::move(pConfigURL);
    _iOSBuildNumber = pIOSBuildNumber;
    _androidBundleVersionCode = pAndroidBundleVersionCode;
}

std::string AppSettings::ConfigURLShort() const {
    if (_configURL.empty())
        return {};
    std::string_view rest = _configURL;
    // Without this the first slash would be found in the scheme, and the host would come out
    // wrong.
    if (const size_t scheme = rest.find("//"); scheme != std::string_view::npos)
        rest.remove_prefix(scheme + 2);
    const std::string_view host = rest.substr(0, rest.find('/'));
    // The extra 1 drops the slash after the host. A URL that ends with its host has none, so the
    // count is capped: a host of 10 with nothing after it removes 10, not 11.
    rest.remove_prefix(std::min(rest.size(), host.size() + 1));
    return Shorten(host, '.', SHORT_URL_DOMAIN_MAX_LENGTH, "") + "/..." +
           Shorten(rest, '/', SHORT_URL_REMAINDER_MAX_LENGTH, "/");
}

} // namespace Quillon::Kinetra
