/*
 * Runs the real web view against a small HTTP server on the loopback address and checks which
 * pages load, which addresses are refused and how the view closes. The server answers on its own
 * thread while the test thread steps the driver, and waitUntil ties the two together. The relay
 * callbacks gather addresses and statuses in two lists, which the later checks read in order of
 * arrival.
 */
#include "services/audio/audio_manager.h"
#include "services/web/web_view_handler.h"
#include "support/driver.h"

#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QScopeGuard>
#include <QThread>
#include <httplib.h>

#include <thread>

// The real browser has a program of its own because it cannot be stopped again, keeps its memory to the end, and
// frees some of it by another size than it took.
extern "C" const char* __asan_default_options() {
    // AddressSanitizer finds this function by its name as it starts, so the name and the C linkage
    // must stay as they are.
    return "detect_leaks=0:new_delete_type_mismatch=0:alloc_dealloc_mismatch=0";
}

namespace Quillon::Kinetra {

namespace {

using namespace testing;

TEST(Browser, ShowsPagesRefusesOtherAddressesAndCanBeClosed) {
    httplib::Server site;
    const auto serve = [&](const char* pPath, std::string pHtml) {
        site.Get(pPath, [pHtml](const httplib::Request& pRequest, httplib::Response& pResponse) {
            // The browser's User-Agent becomes part of the visible text, which is how the wait for
            // "CriOS" below can see it.
            pResponse.set_content(pHtml + pRequest.get_header_value("User-Agent"), "text/html");
        });
    };
    serve("/tips", "<title>Tips</title><a id=next href='/more'>More</a><script>next.focus()</script>");
    serve("/bye", "<title>Bye</title><script>setTimeout(() => window.close(), 300)</script>");
    site.Get("/gone", [](const httplib::Request&, httplib::Response& pResponse) {
        pResponse.status = 404;
        pResponse.set_content("<title>Gone</title>Nothing here", "text/html");
    });
    // Every 200 ms the page tries the next address, until the four are used up. The first three
    // must lead nowhere; the fourth closes the view, so waiting for the close also means that the
    // others have had their turn.
    serve("/more", R"(<script>
        const steps = ['file:///etc/passwd', 'chrome://version', 'mailto:a@example.org', 'webview://close'];
        setInterval(() => steps.length && (location = steps.shift()), 200)</script>)");
    // Binding before the serving thread starts makes the port known here, with no wait for the
    // thread.
    const auto host = fmt::format("http://127.0.0.1:{}", site.set_keep_alive_timeout(1).bind_to_any_port("127.0.0.1"));
    const std::jthread serving([&] { site.listen_after_bind(); });
    // Declared after the thread so that it runs before the thread's destructor. The other way
    // round, the join would wait for a server that nobody has stopped.
    const auto stop = qScopeGuard([&] { site.stop(); });

    // Without a display the browser says that it cannot draw.
    Driver driver({.allowedErrors = {"No suitable graphics backend found"}, .webBrowser = true});
    QQmlEngine qml;
    QQmlComponent mailProgram(&qml); // Any object with a slot that keeps an address will do.
    QDesktopServices::setUrlHandler("mailto", &mailProgram, "loadUrl");
    const auto waitUntil = [&](const std::function<bool()>& pCondition) {
        // Gives up after 60 s of real time. The condition is asked once more at the end, so it may
        // run again after it was met and must not change anything.
        for (QDeadlineTimer limit(60'000); !pCondition() && !limit.hasExpired(); QThread::msleep(10))
            driver.Step();
        return pCondition();
    };
    Scene::Root().CreateChild("Audio").AddComponent<AudioManager>();
    auto& handler = Scene::Root().CreateChild("Web").AddComponent<WebViewHandler>();
    std::vector<std::string> pages;
    std::vector<int> statuses;
    WebViewHandler::Relays().OnPageFinished.Add(handler, [&](WebView&, int pStatus, const std::string& pUrl) {
        pages.push_back(pUrl);
        statuses.push_back(pStatus);
    });
    // Errors go into the same list as finished pages, so the exact comparison of that list also
    // fails if a refused address is reported as an error.
    WebViewHandler::Relays().OnPageErrorReceived.Add(handler,
                                                     [&](WebView&, int, auto&) { pages.emplace_back("error"); });

    handler.OpenURL(host + "/tips");
    ASSERT_TRUE(waitUntil([&] { return driver.Shows("CriOS"); })) << "the screen reader has the page's text";
    driver.TabTo("Tips");
    driver.Key(KeyCode::Return);
    EXPECT_TRUE(waitUntil([&] { return !handler.IsOpen(); }));
    EXPECT_THAT(pages, ElementsAre(host + "/tips", host + "/more"));
    EXPECT_THAT(statuses, ElementsAre(200, 200));
    // The registration is global to Qt while mailProgram is local to this test, so it is taken
    // back here.
    QDesktopServices::unsetUrlHandler("mailto");
    EXPECT_TRUE(mailProgram.url().isEmpty()) << "a page started another program";

    handler.OpenURL("page:privacy");
    ASSERT_TRUE(waitUntil([&] { return driver.Shows("no advertising"); }));
    driver.TabTo("Privacy statement");
    driver.TabTo("Close");
    driver.Key(KeyCode::Return);
    EXPECT_FALSE(handler.IsOpen());

    // A page may close itself, and one that the server sends with an error status is shown with that status.
    handler.OpenURL(host + "/bye");
    EXPECT_TRUE(waitUntil([&] { return !pages.empty() && pages.back() == host + "/bye"; }));
    EXPECT_TRUE(waitUntil([&] { return !handler.IsOpen(); })) << "window.close() closes the view";
    handler.OpenURL(host + "/gone");
    ASSERT_TRUE(waitUntil([&] { return driver.Shows("Nothing here"); }));
    EXPECT_EQ(statuses.back(), 404);
    handler.Close();

    // Nothing is expected to listen on port 1, so the connection is refused and the view shows its
    // own message.
    handler.OpenURL("http://127.0.0.1:1/");
    ASSERT_TRUE(waitUntil([&] { return driver.Shows("could not be opened"); }));
    EXPECT_EQ(AudioManager::BGM().GetBaseVolume(), 1);
    driver.TabTo("Close");
    driver.Key(KeyCode::Return);
    EXPECT_FALSE(handler.IsOpen());
}

} // namespace

} // namespace Quillon::Kinetra
