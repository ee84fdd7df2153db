/*
 * Sets up and answers questions about the state of the whole run. The constructor finds the
 * platform and loads the bundle map, and the later lookups read from these.
 */
#include "frame/application_proxy.h"

#include "frame/rdebug.h"

#include <ranges>

namespace Quillon::Kinetra {

void ApplicationModel::Reset() {
    constexpr float MUSIC_FADE_SECONDS = 0.6f;
    appLaunchCount = 0;
    // Assigns a whole new record, so the file name and the other music settings fall back to their
    // defaults too.
    playbackParams = {.fadeDuration = MUSIC_FADE_SECONDS};
}

// Without a map the app goes on with an empty one, and both bundle lists come out empty.
ApplicationProxy::ApplicationProxy() {
    DetectPlatform();
    if (auto map = BundleMap::Load())
        _bundleMap = std::move(*map);
    else
        RDebug::LogError("<b>FATAL ERROR - No bundle map defined!</b> See content/data/BundleMap.json.", "yellow");
}

void ApplicationProxy::DetectPlatform() {
#if defined(Q_OS_IOS)
    _model.platform = Constants::Platform::iOS;
#elif defined(Q_OS_MACOS)
    _model.platform = Constants::Platform::macOS;
#elif defined(Q_OS_WIN)
    _model.platform = Constants::Platform::Win64;
#elif defined(Q_OS_WASM)
    _model.platform = Constants::Platform::WebGL;
#endif
}

void ApplicationProxy::SetFirstPostSplashView(ViewName pView) {
    if (_model.firstPostSplashView == ViewName::NONE)
        _model.firstPostSplashView = pView;
    else
        RDebug::LogWarning("- FirstPostSplashView already set! It should only be set via the AppScaffold inpector.");
}

PlaybackParams& ApplicationProxy::GetPlaybackParams(std::string_view pName) {
    _model.playbackParams.filename = pName;
    return _model.playbackParams;
}

// Searches from the back, so if a view is listed twice, its last entry counts.
std::vector<BundleType> ApplicationProxy::GetBundleListForView(ViewName pView) const {
    for (const auto& [view, bundles] : _bundleMap.bundleViewPairs | std::views::reverse)
        if (view == pView)
            return bundles;
    return {};
}

} // namespace Quillon::Kinetra
