/*
 * Changes from one full-screen view to the next, one change at a time, driven by notifications. A
 * request waits in _queuedViewToken while _phase tells how far the change has come. Without the
 * overlay the old view leaves, is removed and the new one is attached. With it, the screen is
 * covered first; the old view is removed, bundles are unloaded and loaded behind the cover, and
 * the new view is attached. The overlay then goes when that view reports ready. A newer request
 * replaces the waiting one, so the last one wins.
 */
#include "frame/views/view_manager.h"

#include "engine/core/clock.h"
#include "engine/core/per_run.h"
#include "engine/input/screen_reader.h"
#include "frame/application_proxy.h"
#include "frame/assets/asset_manager.h"
#include "frame/rdebug.h"

#include <ranges>

namespace Quillon::Kinetra {

namespace {

// Counted from the moment the screen is covered.
constexpr float UNLOAD_AT_SECONDS = 0.2f;
constexpr float RELEASE_AT_SECONDS = 0.7f;
constexpr float LOAD_AT_SECONDS = 0.9f;
constexpr float SECONDS_BEFORE_ATTACHING = 0.2f;

PerRun<ViewName> s_CurrentViewName;
PerRun<ViewName> s_PreviousViewName;

} // namespace

ViewName ViewManager::CurrentViewName() {
    return s_CurrentViewName;
}

ViewName ViewManager::PreviousViewName() {
    return s_PreviousViewName;
}

void ViewManager::OnCreated() {
    using namespace Notifications;
    _mediator = std::make_shared<RelayMediator>("ViewManagerMediator", *this);
    _mediator->Listen<ViewToken>(VIEW_MANAGER_LOAD_VIEW, [this](auto pToken) { LoadView(pToken); });
    _mediator->Listen<ViewToken>(VIEW_MANAGER_VIEW_READY, [this](auto pToken) { HandleViewReady(pToken); });
    _mediator->Listen<ViewToken>(VIEW_MANAGER_VIEW_ANIMATE_OUT_COMPLETE,
                                 [this](auto pToken) { HandleViewAnimateOutComplete(pToken); });
    _mediator->Listen(INTERSTITIAL_ANIMATE_IN_COMPLETE, [this] { HandleInterstitialAnimateInComplete(); });
    _mediator->Listen<LoadAssetBundleToken>(Commands::LOAD_ASSET_BUNDLE_COMPLETE,
                                            [this](auto pToken) { HandleLoadAssetBundleComplete(*pToken); });
    Facade::RegisterMediator(_mediator);
}

void ViewManager::LoadView(ViewTokenPtr pToken) {
    Trace(fmt::format("({}, {}, {}) --- current view: {}", EnumName(pToken->GetViewName()),
                      EnumName(pToken->GetLoadOption()), EnumName(pToken->GetTransitionOption()),
                      EnumName(CurrentViewName())));
    _queuedViewToken = std::move(pToken);
    // These two phases look at the queued request again when they end.
    if (_phase != Phase::Swapping && _phase != Phase::Attaching)
        StartChange();
}

void ViewManager::StartChange() {
    const TransitionOption transition = _queuedViewToken->GetTransitionOption();
    // The previous name is set when a view is removed, so both tests hold just for the start of
    // the run. There is no screen to cover yet, and the view is attached directly.
    const bool isFirstView = !_viewCurrent && PreviousViewName() == ViewName::NONE;
    if (_viewCurrent)
        _viewCurrent->SetInteractionsEnabled(false);
    // A screen reader hears the screen to come as its change begins, and not only once the focus lands there at its
    // end. The app's start is not asked for.
    if (const std::string_view name = View::SpokenNameOf(_queuedViewToken->GetViewName());
        _viewCurrent && CurrentViewName() != ViewName::ViewSplash && name != View::SpokenNameOf(CurrentViewName()))
        ScreenReader::AnnounceScreen(name);

    // An overlay that is already up is used even if the new request asks for another transition.
    if (IsOverlayShown() || (transition == TransitionOption::InterstitialOverlay && !isFirstView)) {
        Cover();
    } else if (!_viewCurrent) {
        // Bundles are handled behind the overlay only. This branch and the next attach the view
        // with whatever is loaded already.
        AttachView();
    } else {
        // Set before AnimateOut, because a view without an exit animation reports its end within
        // that call and the report counts only in this phase. With other transitions nothing here
        // starts the exit, and the change waits for the view's own report.
        _phase = Phase::Leaving;
        if (transition == TransitionOption::AnimateInOutSimultaneous)
            _viewCurrent->AnimateOut();
    }
}

void ViewManager::Cover() {
    _phase = Phase::Covering;
    if (!_interstitialOverlay)
        _interstitialOverlay =
            Templates::Instantiate<InterstitialOverlay>("UI/Views/InterstitialOverlay", Object().Parent());
    // Covering anew would give a glimpse of a view that was never meant to be seen.
    if (_covered)
        Tweens().DelayedCall(0, [this] { HandleInterstitialAnimateInComplete(); });
    else
        _interstitialOverlay->Show(true, _queuedViewToken);
}

void ViewManager::Uncover(const ViewTokenPtr& pToken) {
    // From here on the screen no longer counts as covered, so a request during the leave brings
    // the overlay in again from the start.
    _covered = false;
    // The overlay is created by the first Cover. A first view that reports ready gets here before
    // there is one.
    if (_interstitialOverlay)
        _interstitialOverlay->Show(false, pToken);
}

void ViewManager::HandleViewAnimateOutComplete(const ViewTokenPtr& pToken) {
    // The phase is tested first, since Leaving guarantees a current view to compare with. If an
    // overlay request came in during the exit, the phase is Covering by now; this report is
    // dropped and the view is removed once the cover is complete.
    if (_phase != Phase::Leaving || pToken != _viewCurrent->Token())
        return;
    // Set before the removal: a listener to VIEW_REMOVED may ask for another view, which then just
    // replaces the queued token that AttachView takes.
    _phase = Phase::Swapping;
    RemoveCurrentView();
    AttachView();
}

void ViewManager::HandleInterstitialAnimateInComplete() {
    // More than one report can arrive if a request comes in while covering. The first moves the
    // phase on, and later ones stop here.
    if (_phase != Phase::Covering)
        return;
    _phase = Phase::Swapping;
    _covered = true;
    RemoveCurrentView();
    RDebug::Stack();
    // All three times count from now, not from each other. With nothing to load, the new view is
    // attached after 0.9 + 0.2 = 1.1 seconds.
    Tweens()
        .Sequence()
        .InsertCallback(UNLOAD_AT_SECONDS, [this] { UnloadAssetBundles(); })
        .InsertCallback(RELEASE_AT_SECONDS, ReleaseBetweenScreens)
        .InsertCallback(LOAD_AT_SECONDS, [this] { LoadAssetBundlesForQueuedView(); });
}

void ViewManager::HandleViewReady(const ViewTokenPtr& pToken) {
    Trace(EnumName(pToken->GetViewName()) + " is ready for interstitial to hide.");
    // While a newer request waits, the overlay stays up, so that the next change can go on behind
    // it.
    if (pToken != _loadingViewToken || _queuedViewToken)
        return;
    Trace("Hiding interstitial.");
    Uncover(pToken);
}

std::vector<BundleType> ViewManager::BundlesOfQueuedView() const {
    const ApplicationProxy* application = Mediator::GetApplicationProxy();
    // Without an application proxy the list is empty, and the unloading then keeps nothing but the
    // default bundle.
    return application ? application->GetBundleListForView(_queuedViewToken->GetViewName()) : std::vector<BundleType>();
}

// Keeps the default bundle and those that the queued view needs. If the default and two others are
// loaded and the view needs one of these, just the remaining one goes.
void ViewManager::UnloadAssetBundles() {
    AssetManager& assets = AssetManager::Instance();
    const auto needed = BundlesOfQueuedView();
    const auto keys = assets.GetKeys();
    for (const BundleType key : keys | std::views::reverse) {
        if (key == assets.DefaultBundleType() || std::ranges::count(needed, key) > 0)
            continue;
        RDebug::LogFormat(" Unloading bundle: {0}", EnumName(key));
        assets.RemoveAssetBundle(key);
    }
    if (_debug)
        assets.PrintBundles();
}

void ViewManager::LoadAssetBundlesForQueuedView() {
    // The request may have been replaced since the unloading.
    UnloadAssetBundles();
    // Remembers for which view the bundles are being loaded, so that LoadQueuedView can notice a
    // request that came in meanwhile.
    _preparedView = _queuedViewToken->GetViewName();
    RDebug::LogFormat("Queued View: {0}", EnumName(_preparedView));
    const auto needed = BundlesOfQueuedView();
    // Bundles already present are left out; the rest are queued from the last of the view's list
    // to the first.
    for (const BundleType bundle : needed | std::views::reverse) {
        RDebug::Log("Checking for bundle: " + EnumName(bundle));
        if (AssetManager::Instance().ContainsAssetBundle(bundle))
            continue;
        RDebug::Log("Adding bundle to load list: " + EnumName(bundle));
        _assetBundlesToLoad.push_back(bundle);
    }
    LoadNextAssetBundleForQueuedView();
}

// Loads one bundle at a time. The one being loaded stays at the front of the list until its
// completion is reported, which calls this again.
void ViewManager::LoadNextAssetBundleForQueuedView() {
    if (_assetBundlesToLoad.empty()) {
        Tweens().DelayedCall(SECONDS_BEFORE_ATTACHING, [this] { LoadQueuedView(); });
        return;
    }
    RDebug::LogFormat("({0})", EnumName(_assetBundlesToLoad.front()));
    SendNotification(Commands::LOAD_ASSET_BUNDLE, std::make_shared<LoadAssetBundleToken>(_assetBundlesToLoad.front()));
}

void ViewManager::HandleLoadAssetBundleComplete(const LoadAssetBundleToken& pToken) {
    // Loads started elsewhere, such as those at the app's start, send the same notification. Only
    // the bundle at the front belongs to this chain.
    if (_assetBundlesToLoad.empty() || pToken.BundleName != _assetBundlesToLoad.front())
        return;
    Trace(fmt::format("({}) - {}", EnumName(pToken.BundleName), pToken.loadedBundle ? "SUCCESS" : "FAIL"));
    AssetManager::Instance().AddAssetBundle(pToken.loadedBundle, pToken.BundleName);
    // A failed bundle is taken off the list like a loaded one, so it cannot stop the change of
    // views.
    _assetBundlesToLoad.erase(_assetBundlesToLoad.begin());
    LoadNextAssetBundleForQueuedView();
}

void ViewManager::LoadQueuedView() {
    // The names are compared, not the tokens. A new request for the same view goes straight on
    // with its own token, while one for another view starts over with its bundles.
    if (_queuedViewToken->GetViewName() == _preparedView)
        AttachView();
    else
        LoadAssetBundlesForQueuedView();
}

void ViewManager::AttachView() {
    // Emptied before the view is created, so that a token found here at the end must be a request
    // made during the attaching.
    const ViewTokenPtr token = std::exchange(_queuedViewToken, nullptr);
    const TransitionOption transition = token->GetTransitionOption();
    Trace(fmt::format("({}) - load opt: {}", EnumName(token->GetViewName()), EnumName(token->GetLoadOption())));
    _phase = Phase::Attaching;
    _viewCurrent = _viewsPool.Take(token->GetViewName(), Object());
    if (!_viewCurrent) {
        RDebug::LogError("could not instantiate view: " + EnumName(token->GetViewName()), CLASS_COLOUR);
        RecoverFromMissingView(token);
        return;
    }

    s_CurrentViewName = token->GetViewName();
    // Set before ExitStasis, in which the view may already report ready; HandleViewReady would
    // ignore a token that is not noted here.
    _loadingViewToken = transition == TransitionOption::InterstitialOverlay ? token : nullptr;
    _viewCurrent->ExitStasis(token);
    SendNotification(Notifications::VIEW_MANAGER_VIEW_ADDED, token);
    if (transition == TransitionOption::AnimateInOutSimultaneous)
        Log::Guarded([this] { _viewCurrent->AnimateIn(); });

    // A request made meanwhile starts its change now, still behind the cover if there is one.
    // Otherwise a cover is removed here for a view that came with another transition, as that one
    // does not report ready from ExitStasis.
    _phase = Phase::Idle;
    if (_queuedViewToken)
        StartChange();
    else if (_covered && !_loadingViewToken)
        Uncover(token);
}

void ViewManager::RecoverFromMissingView(const ViewTokenPtr& pToken) {
    // LoadView starts a change at once only outside of Swapping and Attaching, so the phase has to
    // be Idle first.
    _phase = Phase::Idle;
    // Taken out of the member so that it is tried once. If the previous view cannot be created
    // either, the second call finds null and merely removes the cover, instead of trying for ever.
    const ViewTokenPtr previous = std::exchange(_previousViewToken, nullptr);
    // The splash would start the app a second time.
    if (previous && previous->GetViewName() != ViewName::ViewSplash)
        LoadView(previous);
    else if (_covered)
        Uncover(pToken);
}

void ViewManager::RemoveCurrentView() {
    if (!_viewCurrent)
        return;
    Trace("Removing current view " + EnumName(CurrentViewName()));
    _previousViewToken = _viewCurrent->Token();
    // A late ready report from the view that goes must not lift the overlay for the next one.
    _loadingViewToken = nullptr;
    // The token that the old view came with decides whether it is pooled, not the request that
    // replaces it.
    _viewsPool.Retire(*_viewCurrent, _previousViewToken->GetLoadOption() == LoadOption::LoadAndChangeAndPool);
    SendNotification(Notifications::VIEW_MANAGER_VIEW_REMOVED, _previousViewToken);
    _viewCurrent = nullptr;
    // Changed after the notification, so listeners to VIEW_REMOVED still read the removed view as
    // the current one. Between here and AttachView the current name is NONE.
    s_PreviousViewName = std::exchange(*s_CurrentViewName, ViewName::NONE);
}

void ViewManager::Trace(std::string_view pMessage, std::source_location pCaller) const {
    if (_debug)
        RDebug::Log(fmt::format("{} --- time: {}", pMessage, Time::Now().toString().toStdString()), CLASS_COLOUR,
                    RDebug::GRAY, pCaller);
}

} // namespace Quillon::Kinetra
