/*
 * Records the linked web pages, the card for a failed address, and the debug tools. Web pages load
 * in real time while the app runs on a clock the test advances, so WaitRealTime keeps the two
 * moving together. The debug scenes are put straight under the scene root, over the running app.
 */
#include "services/debug/debug_menu.h"
#include "services/web/links.h"
#include "services/web/web_view_handler.h"
#include "support/gallery.h"
#include "support/home.h"

#include <QThread>

namespace Quillon::Kinetra {

namespace {

/// The browser works in real time.
void WaitRealTime(Driver& pDriver, const std::function<bool()>& pCondition) {
    // Every check sleeps 15 ms and draws before it asks, which gives the browser time and the
    // screen its latest frame.
    pDriver.AdvanceUntil([&] {
        QThread::msleep(15);
        pDriver.Draw();
        return pCondition();
    });
}

TEST(Gallery, WebPages) {
    constexpr int FRAMES_TO_PAINT = 100;
    // The browser draws only on a real display; its own test tries it without one.
    if (!qEnvironmentVariableIsSet("KINETRA_TEST_DISPLAY"))
        GTEST_SKIP() << "the browser needs a display";
    App app({.users = {Sample::NewPlayer()}}, {.webBrowser = true});
    app.Become(0).Open(ViewName::ViewHome);
    SkipGreeting(app);
    for (const auto& [text, url] : ResourceLinks()) {
        bool loaded = false;
        WebView* view = WebViewHandler::Instance()->OpenURL(url);
        view->OnPageFinished.AddOnce(*view, [&](int, const std::string&) { loaded = true; });
        // Counting starts only after the page has loaded, because && skips the increment until
        // then. The 101st check ends the wait, at least 1.5 seconds of sleep later. The lambda is
        // mutable so that it can keep its own count.
        WaitRealTime(app, [&, frames = 0]() mutable { return loaded && ++frames > FRAMES_TO_PAINT; });
        // Cuts the scheme and its colon off the address; the rest becomes part of the name.
        Shoot(app, "WebView-" + url.substr(url.find(':') + 1));
        WebViewHandler::Instance()->Close();
    }
    // An address that refuses: the card over the app behind.
    WebViewHandler::Instance()->OpenURL("http://127.0.0.1:1/");
    // Both must hold: the card is up, and the home view behind it can be found again.
    WaitRealTime(app, [&] { return app.Shows("could not be opened") && app.Find("Workouts"); });
    Shoot(app, "WebView-failed");
}

TEST(Gallery, DebugTools) {
    App app({.users = {Sample::NewPlayer()}});
    app.Become(0);
    SceneObject* scene = Templates::Instantiate("UI/Scenes/DebugManagerExample", Scene::Root());
    // Modal, so that input goes to this scene and not to the view behind it.
    scene->SetModal(true);
    for (const auto* name : {"IndexerDock", "SliderScaleX", "TogglerVisibility", "TriggerRandomColor"})
        app.Press(name);
    Shoot(app, "DebugManagerExample");

    Templates::Instantiate("UI/Scenes/FitnessTest", Scene::Root())->SetModal(true);
    app.Press("Sign in");
    app.WaitFor("Response");
    Shoot(app, "FitnessTest");

    DebugMenu::CreateMenu(Scene::Root(), app.Player());
    Shoot(app, "DebugMenu");
}

} // namespace

} // namespace Quillon::Kinetra
