#pragma once

#include "engine/core/named_enum.h"

namespace Quillon::Kinetra {

/// What kind of build this is, from content/data/AppSettings.json.
class AppSettings {
public:
    QUILLON_NESTED_ENUM(BuildType, Dev, ShareWeb, ShareQuillon, ShareClient, Release);

    static std::optional<AppSettings> RetrieveAppSettings(bool pAndReportErrorIfMissing = true);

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
