#pragma once

#include "frame/assets/load_asset_bundle_command.h"
#include "frame/bus/relay_mediator.h"
#include "frame/screen_pool.h"
#include "frame/views/interstitial_overlay.h"
#include "frame/views/view.h"

#include <source_location>

namespace Quillon::Kinetra {

/// Shows one view at a time. The usual change is hidden behind the overlay, while the bundles are swapped. However
/// requests overlap, the newest one ends attached, with its bundles, and the overlay gone.
class ViewManager final : public Component {
public:
    using LoadOption = ViewToken::LoadOption;
    using TransitionOption = ViewToken::TransitionOption;
    static constexpr std::string_view CLASS_COLOUR = "#cf0198";

    /// NONE between two views.
    static ViewName CurrentViewName();
    /// The last view that left.
    static ViewName PreviousViewName();

    View* CurrentView() const { return _viewCurrent.Get(); }
    /// A request is waiting, or the overlay is on screen.
    bool IsChanging() const { return _phase != Phase::Idle || IsOverlayShown(); }

private:
    enum class Phase {
        /// Also while the overlay waits for the view to be ready, or leaves.
        Idle,
        /// The old view is animating out, without the overlay.
        Leaving,
        Covering,
        /// The old view is going or gone, and bundles are being exchanged.
        Swapping,
        /// The new view is entering use.
        Attaching,
    };

    void OnCreated() override;

    void LoadView(ViewTokenPtr pToken);
    void StartChange();
    void Cover();
    void Uncover(const ViewTokenPtr& pToken);
    bool IsOverlayShown() const { return _interstitialOverlay && _interstitialOverlay->Object().ActiveSelf(); }
    void HandleViewAnimateOutComplete(const ViewTokenPtr& pToken);
    void HandleInterstitialAnimateInComplete();
    void HandleViewReady(const ViewTokenPtr& pToken);

    std::vector<BundleType> BundlesOfQueuedView() const;
    void UnloadAssetBundles();
    void LoadAssetBundlesForQueuedView();
    void LoadNextAssetBundleForQueuedView();
    void HandleLoadAssetBundleComplete(const LoadAssetBundleToken& pToken);
    void LoadQueuedView();

    void AttachView();
    void RecoverFromMissingView(const ViewTokenPtr& pToken);
    void RemoveCurrentView();
    void Trace(std::string_view pMessage, std::source_location pCaller = std::source_location::current()) const;

    Property<bool> _debug{this, "debug"};
    std::shared_ptr<RelayMediator> _mediator;
    Phase _phase = Phase::Idle;
    Handle<View> _viewCurrent;
    ScreenPool<View> _viewsPool{"UI/Views/"};
    ViewTokenPtr _queuedViewToken;
    /// The view whose bundles were last looked up.
    ViewName _preparedView = ViewName::NONE;
    /// The view under the overlay, whose ready report lets the overlay leave.
    ViewTokenPtr _loadingViewToken;
    /// Where to go back to if a view cannot be made.
    ViewTokenPtr _previousViewToken;
    Handle<InterstitialOverlay> _interstitialOverlay;
    /// The overlay hides the whole screen and has not been told to leave.
    bool _covered = false;
    std::vector<BundleType> _assetBundlesToLoad;
};

} // namespace Quillon::Kinetra
