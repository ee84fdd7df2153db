/*
 * Changes views in a running app and checks that the right view and asset bundles are in place
 * afterwards, whatever happens on the way. A request names a view or carries a token with
 * transition and pooling options; the old view leaves, bundles are swapped, and the new view
 * enters. Most tests disturb that course with a second request, a stray signal or a missing
 * template, then call one shared check of the final state.
 */
#include "probes.h"

#include "engine/core/clock.h"
#include "frame/application_proxy.h"
#include "frame/assets/asset_manager.h"

namespace Quillon::Kinetra {

namespace {

using testing::UnorderedElementsAre;
using Views = FrameTest;
using Transition = ViewToken::TransitionOption;

View* Current() {
    return Scene::FindComponent<ViewManager>()->CurrentView();
}

void ExpectCatchWithItsBundles(App& pApp) {
    pApp.WaitForView(ViewName::ViewGameCatch);
    // Three more seconds give a leftover request time to replace the view, which would fail the
    // next check.
    pApp.Advance(3);
    EXPECT_EQ(pApp.CurrentView(), ViewName::ViewGameCatch);
    // An exact set: bundles of the view before must be gone, not merely joined by the new ones.
    EXPECT_THAT(AssetManager::Instance().GetKeys(),
                UnorderedElementsAre(BundleType::Common, BundleType::Catch, BundleType::Tag));
    EXPECT_TRUE(pApp.Find("Play")->usable);
}

TEST_F(Views, AChangeSwapsBundlesBehindTheOverlay) {
    const Tap removed(Notifications::VIEW_MANAGER_VIEW_REMOVED),
        revealed(Notifications::INTERSTITIAL_ANIMATE_OUT_COMPLETE);
    const Handle<View> old = Current();
    const double start = Time::SinceStart();
    Mediator::RequestLoadView(ViewName::ViewGameCatch);
    // No view is current between the old one's removal, at about 0.5 seconds, and the new one's
    // arrival at about 1.7.
    app.AdvanceUntil([&] { return app.CurrentView() == ViewName::NONE; });
    EXPECT_NEAR(Time::SinceStart() - start, 0.5, 0.05);
    app.AdvanceUntil([&] { return app.CurrentView() != ViewName::NONE; });
    EXPECT_NEAR(Time::SinceStart() - start, 1.7, 0.1);

    ExpectCatchWithItsBundles(app);
    // The handle tests false once its view has been destroyed.
    EXPECT_FALSE(old);
    EXPECT_EQ(ViewManager::PreviousViewName(), ViewName::ViewUserSelect);
    EXPECT_EQ(removed.bodies.at(0).AsShared<ViewToken>()->GetViewName(), ViewName::ViewUserSelect);
    EXPECT_EQ(revealed.bodies.size(), 1u);
}

TEST_F(Views, TheNewestRequestWinsWheneverItArrives) {
    for (const Transition transition : {Transition::InterstitialOverlay, Transition::AnimateInOutSimultaneous}) {
        // The delays reach from the moment of the request, past the old view's removal, to after
        // the new view's arrival. Going back to the home view first gives each round the same
        // start.
        for (const float seconds : {0.f, 0.3f, 0.6f, 1.f, 1.43f, 1.55f, 1.7f, 1.9f}) {
            SCOPED_TRACE(seconds);
            app.Open(ViewName::ViewHome);
            Mediator::RequestLoadView(ViewName::ViewMyProfile);
            app.Advance(seconds);
            const auto token = std::make_shared<ViewToken>(ViewName::ViewGameCatch);
            token->SetTransitionOption(transition);
            Mediator::RequestLoadView(token);
            ExpectCatchWithItsBundles(app);
        }
    }
}

TEST_F(Views, AViewMayAskForAnotherAsItEnters) {
    // ProbeView runs this action in OnEnterUse, so the second request arrives while the first
    // change is still in progress.
    Mediator::RequestLoadView(ViewName::ViewHome, Action([] { Mediator::RequestLoadView(ViewName::ViewGameCatch); }));
    ExpectCatchWithItsBundles(app);
}

TEST_F(Views, ALateReadyFromTheOutgoingViewIsIgnored) {
    app.Open(ViewName::ViewHome);
    Mediator::RequestLoadView(ViewName::ViewGameCatch);
    app.Advance(0.2f);
    // At 0.2 seconds the home view has not been removed, so the signal comes from the view on its
    // way out. Taking it for the new view's would end the change early.
    Current()->NotifyViewReady();
    ExpectCatchWithItsBundles(app);
}

TEST_F(Views, AMissingTemplateReturnsToThePreviousView) {
    app.Open(ViewName::ViewGameCatch);
    app.ExpectError("could not instantiate view: NONE");
    app.ExpectError("NONE.qml");
    // The failed request must not count as the previous view: the app goes back to the catch view
    // with its bundles.
    Mediator::RequestLoadView(ViewName::NONE);
    ExpectCatchWithItsBundles(app);
}

TEST_F(Views, APooledViewIsReusedAndItsLastUseHasEnded) {
    const auto token = std::make_shared<ViewToken>(ViewName::ViewHome);
    token->SetLoadOption(ViewToken::LoadOption::LoadAndChangeAndPool);
    app.Open(token);
    const Handle<View> home = Current();
    // Lifetime and mediator name are taken before the second opening. The object is the same
    // afterwards, but its use is a new one, with the old life ended and the old mediator
    // unregistered.
    const Lifetime firstUse = home->Use().Life();
    const std::string firstMediator = home->GetMediator().MediatorName();
    app.Open(ViewName::ViewHome);
    EXPECT_EQ(Current(), home.Get());
    EXPECT_FALSE(firstUse.IsAlive());
    EXPECT_FALSE(Facade::HasMediator(firstMediator));
    EXPECT_TRUE(app.Find("Play")->usable);
}

TEST_F(Views, ABundleThatFailsToLoadIsLoggedAndNotRegistered) {
    const Tap done(Commands::LOAD_ASSET_BUNDLE_COMPLETE);
    app.ExpectError("Bundle not found in StreamingAssets: [None]");
    const auto token = std::make_shared<LoadAssetBundleToken>(BundleType::None);
    SendNotification(Commands::LOAD_ASSET_BUNDLE, token);
    app.AdvanceUntil([&] { return !done.bodies.empty(); });
    // Progress reaches 1 even on failure, and the completion notice is sent, so whoever waits for
    // the load is not left hanging.
    EXPECT_EQ(token->loadedProgress, 1);
    // What a failed load leaves in the token is refused, so the key stays unregistered and the
    // sprite lookup below gives an empty name.
    EXPECT_FALSE(AssetManager::Instance().AddAssetBundle(token->loadedBundle, BundleType::Tag));

    app.ExpectError("bundle is not currently loaded");
    EXPECT_EQ(AssetManager::Instance().GetSprite("Coin", BundleType::Tag), "");
    app.ExpectError("cannot remove bundle of default key");
    EXPECT_FALSE(AssetManager::Instance().RemoveAssetBundle(BundleType::Common));
    // Without a key the lookup goes to the common bundle, and the "(Clone)" ending is dropped from
    // the name.
    EXPECT_EQ(AssetManager::Instance().GetSprite("FaceAtlas(Clone)"), "Common/FaceAtlas");
}

} // namespace

} // namespace Quillon::Kinetra
