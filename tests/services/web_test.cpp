/*
 * Drives the web view handler the way a player does and checks what opening, failing and closing a
 * page does to the app behind it. The fixture starts a bare driver, adds the services and a link
 * container to the scene, and keeps popup requests instead of showing popups. Tests then press the
 * link or call the handler directly, and mostly end in one shared check that page, sound and link
 * are back as they were. The link settings are tested without the fixture, because they are passed
 * to a driver before its engine starts.
 */
#include "data/user_proxy.h"
#include "engine/io/files.h"
#include "frame/bus/mediator.h"
#include "frame/notifications.h"
#include "services/analytics/analytics_file.h"
#include "services/analytics/analytics_manager.h"
#include "services/audio/audio_manager.h"
#include "services/web/age_gate_tokens.h"
#include "services/web/corvane_link_container.h"
#include "services/web/links.h"
#include "services/web/web_view_handler.h"
#include "support/app.h"

namespace Quillon::Kinetra {

namespace {

using namespace testing;

/// Stands in for the popup manager.
struct PopupRequests final : Mediator {
    // Keeps the newest request and opens nothing, so a test answers a popup by calling the
    // callback in the token itself.
    explicit PopupRequests(const Owner& pOwner) : Mediator("PopupRequests", pOwner) {
        Listen<PopupToken>(Notifications::POPUP_MANAGER_REQUEST_LOAD_POPUP, [this](auto pToken) { last = pToken; });
    }
    PopupTokenPtr last;
};

class WebLinks : public Test {
protected:
    WebLinks() {
        SceneObject& services = Scene::Root().CreateChild("Services");
        services.AddComponent<AudioManager>();
        services.AddComponent<AnalyticsManager>();
        handler = services.AddComponent<WebViewHandler>();
        Facade::RegisterProxy(player);
        player->SetUser(Sample::NewPlayer());
        CorvaneLinkContainer::Create(services, {"Sleep", "page:water-and-sleep"}).AnimateIn(0);
        // Half volume differs from both silence and full volume, so a page that gave the music
        // back at 1 would fail ExpectAppIsBack.
        AudioManager::BGM().SetBaseVolume(0.5f);
    }

    static bool IsMuted() { return AudioManager::BGM().GetBaseVolume() == 0 && AudioManager::SFX().GetVolume() == 0; }
    // Lets a moment pass first, so that a close just asked for can take effect before the checks.
    void ExpectAppIsBack() {
        driver.Advance(0.1f);
        EXPECT_FALSE(handler->IsOpen());
        EXPECT_TRUE(driver.Shows("Sleep"));
        EXPECT_EQ(AudioManager::BGM().GetBaseVolume(), 0.5f);
        EXPECT_EQ(AudioManager::SFX().GetVolume(), 1);
    }

    // Must stay the first member: the popup listener below is made on the scene root, which needs
    // a running engine, and members are built in this order and destroyed in reverse.
    Driver driver;
    Handle<WebViewHandler> handler;
    std::shared_ptr<UserProxy> player = std::make_shared<UserProxy>();
    std::shared_ptr<PopupRequests> popups = MakeMediator<PopupRequests>(Scene::Root());
};

TEST_F(WebLinks, OpenOnlyForAPlayerWhoIsOfAge) {
    player->SetIsOfAge(false);
    driver.Press("Sleep");
    // The cast gives null for any other popup or for none, and the assertion then ends the test
    // before the callback is used.
    const auto gate = std::dynamic_pointer_cast<PopupAgeGate_Token>(popups->last);
    ASSERT_TRUE(gate);
    gate->Callback(true);
    EXPECT_EQ(popups->last->GetPopupName(), PopupName::PopupAgeGateDenied) << "only the stored answer counts";
    EXPECT_FALSE(handler->IsOpen());

    player->SetIsOfAge(true);
    // The first token is still held here although the denied popup has replaced it in the
    // listener, so the same answer can be given again under another stored age.
    gate->Callback(true);
    EXPECT_TRUE(handler->IsOpen());
    EXPECT_THAT(*Files::Read(AnalyticsFile::Path()),
                HasSubstr(R"("ResourcesLinkTapped","parameters":{"link_name":"page:water-and-sleep"})"));
}

TEST_F(WebLinks, APageSilencesAndCoversTheAppUntilItIsClosedByAnyHand) {
    player->SetIsOfAge(true);
    for (const Hand hand : {Hand::Pointer, Hand::Keyboard, Hand::ScreenReader}) {
        driver.SetHand(hand);
        driver.Press("Sleep");
        EXPECT_TRUE(IsMuted());
        EXPECT_FALSE(driver.Shows("Sleep"));
        // Swaps width and height under the open page. From 1280x720 the three rounds end at
        // 720x1280, 1280x720 and 720x1280, so closing is tried both ways up.
        driver.Turn();
        driver.Press("Close");
        ExpectAppIsBack();
    }
    driver.Press("Sleep");
    driver.Key(KeyCode::Escape);
    ExpectAppIsBack();
}

TEST_F(WebLinks, AnythingButAWebAddressOrAnOwnPageFailsAndGivesTheSoundBack) {
    // An empty address returns null and shows no card, so the app is back without pressing Close,
    // unlike the addresses below.
    EXPECT_EQ(handler->OpenURL(""), nullptr);
    ExpectAppIsBack();
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "page:../AppSettings", "qrc:/UI/KitSheet.qml",
                            "chrome://version", "https://", "example.org"}) {
        handler->OpenURL(url);
        driver.Advance(0.1f);
        EXPECT_TRUE(driver.Shows("could not be opened")) << url;
        EXPECT_FALSE(IsMuted());
        EXPECT_TRUE(driver.Find("Sleep")) << "the app behind can be used again";
        driver.Press("Close");
        ExpectAppIsBack();
    }
}

TEST_F(WebLinks, AFailedPageIsACardThatIsReachedWithTheAppAndClosedByOneEscape) {
    for (const Hand hand : {Hand::Keyboard, Hand::ScreenReader}) {
        driver.SetHand(hand);
        handler->OpenURL("example.org");
        driver.Advance(0.1f);
        // Compares a count with a bool: exactly one announcement for the screen reader, none for
        // the keyboard. What is spoken adds up over the rounds, so the keyboard has to go first.
        EXPECT_EQ(std::ranges::count(driver.spoken, "This page could not be opened"), hand == Hand::ScreenReader);
        ASSERT_TRUE(driver.Find("Close"));
        EXPECT_TRUE(driver.Find("Close")->focused);
        // Focus goes from the card to the link behind and back again, which shows that the card
        // does not hold Tab to itself.
        driver.TabTo("Sleep");
        driver.TabTo("Close");
        driver.Key(KeyCode::Escape);
        ExpectAppIsBack();
    }
    // Over a page that is still open the card keeps the keys, as that page does, and Escape closes the card alone.
    handler->OpenURL("https://example.org/tips");
    handler->OpenURL("example.org");
    driver.Advance(0.1f);
    EXPECT_FALSE(driver.Find("Sleep"));
    driver.Key(KeyCode::Escape);
    EXPECT_TRUE(handler->IsOpen());
    EXPECT_FALSE(driver.Shows("could not be opened"));
    driver.Key(KeyCode::Escape);
    ExpectAppIsBack();
}

TEST_F(WebLinks, ASecondPageGoesOverTheFirstAndClosingItLeavesTheFirst) {
    WebView* first = handler->OpenURL("https://example.org/tips");
    WebView* second = handler->OpenURL("https://example.org/more");
    EXPECT_NE(first, second);
    std::vector<const WebView*> closed;
    // Records the order of closing, which shows that each press of Close reaches the page in
    // front.
    WebViewHandler::Relays().OnShouldClose.Add(*handler, [&](WebView& pView) { closed.push_back(&pView); });
    driver.Press("Close");
    EXPECT_THAT(closed, ElementsAre(second));
    EXPECT_TRUE(handler->IsOpen());
    driver.Press("Close");
    EXPECT_THAT(closed, ElementsAre(second, first));
    ExpectAppIsBack();
}

TEST_F(WebLinks, APageCanAskToBeClosed) {
    // The same ping closes the home page but not the tips page, and a close counts only under
    // "webview". The rows that close come first, since a page left open by an earlier row would
    // keep IsOpen true.
    const std::tuple<const char*, WebView::Message, bool> cases[] = {
        {"https://example.org/home", {"webview", "ping"}, true},
        {"https://example.org/tips", {"webview", "close"}, true},
        {"https://example.org/tips", {"webview", "ping"}, false},
        {"https://example.org/home", {"other", "close"}, false},
    };
    for (const auto& [url, message, closes] : cases) {
        handler->OpenURL(url)->OnMessageReceived(message);
        EXPECT_EQ(handler->IsOpen(), !closes) << url << ' ' << message.path;
        EXPECT_EQ(IsMuted(), !closes);
    }
}

TEST(LinkSettings, DefaultToPagesThatShipAndSkipMalformedRows) {
    {
        // Lives in a block of its own, so that its engine has quit before the second driver starts
        // one.
        Driver driver;
        auto links = ResourceLinks();
        links.push_back({"", PrivacyLink()});
        // Dropping the five characters of "page:" turns "page:water-and-sleep" into
        // data/pages/water-and-sleep.html.
        for (const auto& link : links)
            EXPECT_TRUE(Files::ReadResource("data/pages/" + link.url.substr(5) + ".html")) << link.url;
    }
    // Rows end at a semicolon and a bar parts title from address. The first row has no bar and is
    // skipped, the second loses its outer blanks but keeps the "=" in its address, and the last
    // semicolon adds no row.
    Driver driver({.settings = {{"resource_links", "no address; Tips | https://example.org/?a=b ;"}}});
    EXPECT_THAT(ResourceLinks(), ElementsAre(FieldsAre("Tips", "https://example.org/?a=b")));
}

} // namespace

} // namespace Quillon::Kinetra
