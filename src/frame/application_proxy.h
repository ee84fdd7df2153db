#pragma once

#include "frame/assets/bundle_map.h"
#include "frame/bus/proxy.h"
#include "frame/constants.h"
#include "frame/playback_params.h"
#include "frame/startup/app_settings.h"

namespace Quillon::Kinetra {

struct ApplicationModel : Model {
    ApplicationModel() { Reset(); }
    /// Forgets the launch count and the music's parameters, and keeps the rest.
    void Reset();

    Constants::Platform platform = Constants::Platform::Android;
    int appLaunchCount = 0;
    std::optional<AppSettings> appSettings;
    bool forcedUpdateRequired = false;
    std::string forcedUpdateURL;
    ViewName firstPostSplashView = ViewName::NONE;
    PlaybackParams playbackParams;
};

/// What holds for this run of the app as a whole.
class ApplicationProxy final : public Proxy {
public:
    ApplicationProxy();

    /// A system that is none of the known ones counts as Android.
    Constants::Platform GetPlatform() const { return _model.platform; }

    int GetAppLaunchCount() const { return _model.appLaunchCount; }
    void SetAppLaunchCount(int pCount) { _model.appLaunchCount = pCount; }
    int IncrementAppLaunchCount() { return ++_model.appLaunchCount; }

    const std::optional<AppSettings>& GetAppSettings() const { return _model.appSettings; }
    void SetAppSettings(AppSettings pSettings) { _model.appSettings = std::move(pSettings); }

    bool GetForcedUpdateRequired() const { return _model.forcedUpdateRequired; }
    void SetForcedUpdateRequired(bool pRequired) { _model.forcedUpdateRequired = pRequired; }
    const std::string& GetForcedUpdateURL() const { return _model.forcedUpdateURL; }
    void SetForcedUpdateURL(std::string pUrl) { _model.forcedUpdateURL = std::move(pUrl); }

    ViewName GetFirstPostSplashView() const { return _model.firstPostSplashView; }
    /// Can be set once.
    void SetFirstPostSplashView(ViewName pView);

    /// The one record that all music shares, with this file name.
    PlaybackParams& GetPlaybackParams(std::string_view pName);

    const std::vector<BundleType>& GetInitialBundlesToLoad() const { return _bundleMap.initialBundlesToLoad; }
    /// Empty for a view that the bundle map does not name.
    std::vector<BundleType> GetBundleListForView(ViewName pView) const;

    void Reset() { _model.Reset(); }

private:
    void DetectPlatform();

    ApplicationModel _model;
    BundleMap _bundleMap;
};

} // namespace Quillon::Kinetra
