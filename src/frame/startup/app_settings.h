#pragma once

#include "engine/core/named_enum.h"

namespace Quillon::Kinetra {

/// What kind of build this is, from content/data/AppSettings.json. The setting build_type replaces the build type
/// there, and "Dev" makes a development build, which has the developer tools.
class AppSettings {
public:
    QUILLON_NESTED_ENUM(BuildType, Dev, ShareWeb, ShareQuillon, ShareClient, Release);
    static constexpr std::string_view BUILD_TYPE_SETTING = "build_type";

    static std::optional<AppSettings> RetrieveAppSettings(bool pAndReportErrorIfMissing = true);
    static bool IsDevelopmentBuild();

    void Configure(BuildType pBuildType, std::string pConfigURL, int pIOSBuildNumber, int pAndroidBundleVersionCode);

    /// Where the remote configuration lies; "config.json" is appended as it is.
    const std::string& ConfigURL() const { return _configURL; }
    /// For display.
    std::string ConfigURLShort() const;
    const std::string& ProjectNamespace() const { return _projectNamespace; }
    /// The app's version, such as "1.0.0".
    const std::string& Version() const { return _version; }
    BuildType buildType() const { return _buildType; }
    int iOSBuildNumber() const { return _iOSBuildNumber; }
    int androidBundleVersionCode() const { return _androidBundleVersionCode; }

private:
    std::string _projectNamespace = "Kinetra";
    std::string _version;
    std::string _configURL;
    BuildType _buildType = BuildType::Dev;
    int _iOSBuildNumber = 1;
    int _androidBundleVersionCode = 1;
};

} // namespace Quillon::Kinetra
