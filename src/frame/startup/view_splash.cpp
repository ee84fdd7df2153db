/*
 * Shows the splash with its loading bar, starts the app's initialization and then asks for the
 * first real view. Initialization begins when the view reports its entrance complete, and bundle
 * notifications move the bar meanwhile. Two things must happen before going on, in either order:
 * initialization completes and the minimum delay runs out. Each sets its own flag and calls
 * TryToGoOn, so the later of the two gets through.
 */
#include "frame/startup/view_splash.h"

#include "engine/input/input.h"
#include "engine/io/preferences.h"
#include "frame/application_proxy.h"
#include "frame/assets/asset_manager.h"
#include "frame/assets/load_asset_bundle_command.h"
#include "frame/popups/popup_modal.h"

namespace Quillon::Kinetra {

namespace {

constexpr std::string_view PREFERENCE_APP_START = "AppStart";
constexpr float INTRO_STEP_SECONDS = 0.5f;
constexpr float LOGO_DROP_SCREEN_HEIGHTS = 3;
constexpr float SECONDS_BEFORE_NEXT_VIEW = 0.1f;

} // namespace

ViewSplashMediator::ViewSplashMediator(View& pView) : ViewMediatorOf(pView) {
    Listen<LoadAssetBundleToken>(Commands::LOAD_ASSET_BUNDLE_PROGRESS, [this](auto pToken) {
        // The default bundle comes on top of the initial ones, so the divisor is at least 1. With
        // 3 initial bundles, 1 finished and the next at 0.6, the bar shows (0.6 + 1) / 4 = 0.4, or
        // 40%.
        const size_t totalWithDefault = GetApplicationProxy()->GetInitialBundlesToLoad().size() + 1;
        GetView().ShowProgress((pToken->loadedProgress + _bundlesLoadedCount) / totalWithDefault);
    });
    Listen<LoadAssetBundleToken>(Commands::LOAD_ASSET_BUNDLE_COMPLETE, [this](auto pToken) {
        AssetManager::Instance().AddAssetBundle(pToken->loadedBundle, pToken->BundleName);
        ++_bundlesLoadedCount;
    });
    Listen(Commands::INITIALIZE_APPLICATION_COMPLETE, [this] {
        _appInitComplete = true;
        TryToGoOn();
    });
}

void ViewSplashMediator::NotifyViewAnimateInComplete() {
    ViewMediator::NotifyViewAnimateInComplete();
    SendNotification(Commands::INITIALIZE_APPLICATION);
}

void ViewSplashMediator::TryToGoOn() {
    if (_appInitComplete && GetView().HasMinDelayElapsed())
        Tweens().DelayedCall(SECONDS_BEFORE_NEXT_VIEW, [this] { ChangeToNextView(); });
}

void ViewSplashMediator::ChangeToNextView() {
    const ApplicationProxy& application = *GetApplicationProxy();
    // A required update ends the course here: no view is requested, and the splash stays behind
    // the popup.
    if (application.GetForcedUpdateRequired()) {
        RequestPopup(std::make_shared<PopupModalToken>(PopupName::PopupForcedUpdate, nullptr, false,
                                                       "Please update the app to keep playing", "", "OK"));
        return;
    }
    const auto token = std::make_shared<ViewToken>(application.GetFirstPostSplashView());
    // With this option the view manager calls AnimateOut on the splash, and AnimateIn on the next
    // view once the splash has reported that it is gone.
    token->SetTransitionOption(ViewToken::TransitionOption::AnimateInOutSimultaneous);
    RequestLoadView(token);
}

void ViewSplash::OnCreated() {
    // The logo waits three canvas heights away while the two mounts move aside one after the
    // other, and comes in as the third step, 1 second into the sequence.
    _logo->SetOffset({0, LOGO_DROP_SCREEN_HEIGHTS * Screen::CanvasSize().y});
    const TweenFactory tweens = Tweens();
    tweens.Sequence()
        .Append(tweens.Offset(_mount1, Axis::X, -_mount1->Size().x, INTRO_STEP_SECONDS).Ease(Ease::OutSine))
        .Append(tweens.Offset(_mount2, Axis::X, _mount2->Size().x, INTRO_STEP_SECONDS).Ease(Ease::OutSine))
        .Append(tweens.Offset(_logo, Axis::Y, 0, INTRO_STEP_SECONDS).Ease(Ease::OutBack));
    ShowProgress(0);
}

void ViewSplash::OnEnterUse() {
    // Despite its name, "firstTime" tells whether the app has been started before. Reports rely on that.
    const std::string startedBefore = Preferences::HasKey(PREFERENCE_APP_START) ? "True" : "False";
    Mediator::TrackEvent(AnalyticsToken(Analytics::APP_START,
                                        {{"firstTime", startedBefore}, {"accessibility", ScreenReader::IsActive()}}));
    // Set after the key was looked up above; the other way round, the very first start would be
    // reported as a later one.
    Preferences::SetInt(PREFERENCE_APP_START, 1);
}

void ViewSplash::OnAnimateInComplete() {
    Tweens().DelayedCall(_minDelay, [this] {
        _minDelayElapsed = true;
        GetMediator().TryToGoOn();
    });
    // The base call leads to the mediator's NotifyViewAnimateInComplete, which sends
    // INITIALIZE_APPLICATION.
    View::OnAnimateInComplete();
}

void ViewSplash::AnimateOut() {
    Tweens().DelayedCall(0, [this] { OnAnimateOutComplete(); });
}

void ViewSplash::ShowProgress(float pProgress) {
    _bar->SetFillAmount(pProgress);
    _progressLabel->SetText(fmt::format("Loading... {0}%", RoundToInt(pProgress * 100)));
}

} // namespace Quillon::Kinetra
