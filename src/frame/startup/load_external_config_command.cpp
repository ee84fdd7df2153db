/*
 * Fetches the remote configuration and decides from it whether the app must be updated before use.
 * Execute sends the request, and its answer goes to ReadConfig or Fail. Both report success to the
 * owner, so a configuration that cannot be had or read does not count as a failed step; it only
 * means that no update is forced.
 */
#include "frame/startup/load_external_config_command.h"

#include "engine/io/http.h"
#include "frame/application_proxy.h"
#include "frame/rdebug.h"

#include <nlohmann/json.hpp>

namespace Quillon::Kinetra {

namespace {

std::string CacheBuster() {
    // Every number in this range has seven digits, so the query value has 21. It is drawn anew for
    // each request, so that a cache does not answer with an old configuration.
    const auto sevenDigits = [] { return Random::Range(1'000'000, 8'000'000); };
    return fmt::format("?cacheBuster={}{}{}", sevenDigits(), sevenDigits(), sevenDigits());
}

/// Empty if a part is no whole number.
std::vector<int> VersionNumbers(std::string_view pVersion) {
    std::vector<int> numbers;
    for (const auto& part : Text::Split(pVersion, '.')) {
        const auto number = Text::ToInt(part);
        if (!number)
            return {};
        numbers.push_back(*number);
    }
    return numbers;
}

} // namespace

bool LoadExternalConfigCommand::IsForcedUpdateRequired(std::string_view pAppVersion,
                                                       std::string_view pRequiredVersion) {
    auto app = VersionNumbers(pAppVersion), required = VersionNumbers(pRequiredVersion);
    // Only the parts both versions have are compared, as numbers: 1.9 is below 1.10, while 1.2
    // against 1.2.5 compares 1.2 with itself and forces nothing. A version that is not numeric has
    // no parts, so it forces nothing either.
    const size_t shared = std::min(app.size(), required.size());
    app.resize(shared);
    required.resize(shared);
    return app < required;
}

void LoadExternalConfigCommand::Execute(const Notification&) {
    const auto& settings = GetApplicationProxy()->GetAppSettings();
    if (!settings || settings->ConfigURL().empty()) {
        Fail("Config URL is null or empty");
        return;
    }
    Retain();
    // Kept in a member so that Fail can print it; the failure above comes before it is set and
    // logs no URL.
    _url = settings->ConfigURL() + "config.json" + CacheBuster();
    Http::Send(*this, {.url = _url, .timeoutSeconds = TIMEOUT_SECONDS}, [this](const Http::Response& pResponse) {
        if (pResponse.timedOut)
            Fail(fmt::format("Timed out at 00:00:{:010.7f} seconds", TIMEOUT_SECONDS));
        else if (!pResponse.error.empty())
            Fail(pResponse.error);
        else
            ReadConfig(pResponse.body);
    });
}

void LoadExternalConfigCommand::ReadConfig(const std::string& pText) {
    ApplicationProxy& application = *GetApplicationProxy();
    // Both values are read before either is applied, so a configuration that lacks one leaves the
    // proxy's update URL as it was.
    std::string requiredVersion, storeUrl;
    try {
        const auto config = nlohmann::ordered_json::parse(pText);
        const auto& node = config.at(application.GetPlatform() == Constants::Platform::Android ? "android" : "ios");
        node.at("min-required-version").get_to(requiredVersion);
        node.at("url").get_to(storeUrl);
    } catch (const nlohmann::ordered_json::exception& error) {
        Fail(error.what());
        return;
    }
    // The settings are present here, because Execute goes no further without them.
    application.SetForcedUpdateRequired(
        IsForcedUpdateRequired(application.GetAppSettings()->Version(), requiredVersion));
    application.SetForcedUpdateURL(std::move(storeUrl));
    NotifyOwner(true);
}

void LoadExternalConfigCommand::Fail(std::string_view pError) {
    // Written as information, so it shows only when the filter lets logs through.
    RDebug::LogFormat("({0}){1}", pError, _url.empty() ? "" : "\n--- URL: " + _url);
    GetApplicationProxy()->SetForcedUpdateRequired(false);
    NotifyOwner(true);
}

} // namespace Quillon::Kinetra
