/*
 * Checks how input from outside reaches the program: named keystrokes, links that open the app,
 * and a link passed on by a second start. Each test feeds the entry point directly, then compares
 * what listeners received, what DeeplinkManager remembers and what was logged.
 */
#include "engine/desktop/sole_process.h"
#include "engine/io/links.h"
#include "services/input/deeplink_manager.h"
#include "services/input/external_input_controller.h"
#include "support/app.h"

namespace Quillon::Kinetra {

namespace {

using namespace testing;

TEST(ExternalKeys, ReachListenersOnceByNameOrFromTheWindow) {
    Driver driver;
    auto& controller = Scene::Root().CreateChild("First").AddComponent<ExternalInputController>();
    const Handle<Component> second = Scene::Root().CreateChild("Second").AddComponent<ExternalInputController>();
    Scope listener;
    std::vector<KeyCode> keys;
    ExternalInputController::OnExternalInputDidReceiveKey().Add(listener, [&](KeyCode pKey) { keys.push_back(pKey); });

    // Four of the eight names yield a key. Matching is case-sensitive: the lower-case "escape"
    // comes after ENTER, and no Escape follows Return in the result.
    for (const char* name : {"↑", "ESC", "Escape", "ENTER", "escape", "", "\xff", "27"})
        controller.DidReceiveKeystroke(name);
    driver.Key(KeyCode::LeftArrow);
    EXPECT_THAT(keys,
                ElementsAre(KeyCode::UpArrow, KeyCode::Escape, KeyCode::Escape, KeyCode::Return, KeyCode::LeftArrow));
    // The handle turns false because the second controller does not survive beside the first, so
    // one key press is not reported twice.
    EXPECT_FALSE(second);
}

TEST(DeepLinks, EveryOneIsRememberedAndATransferCodeIsNeverLogged) {
    App app({}, {.launchLink = "kinetra://transfer?7E4D6961"});
    EXPECT_EQ(DeeplinkManager::DeeplinkURL(), "kinetra://transfer?7E4D6961");
    EXPECT_THAT(app.logged, IsSupersetOf({"Link received while app closed", "Deeplink opened kinetra://transfer",
                                          "Transfer link code: (8 characters)"}));

    app.ExpectError("Transfer link contains no data!");
    Links::OnActivated()("kinetra://transfer");
    for (const char* link :
         {"kinetra://other?7E4D6961", "not a link", "https://example.org/?7E4D", "kinetra://a\nb", "kinetra://a\\nb"}) {
        Links::OnActivated()(link);
        EXPECT_EQ(DeeplinkManager::DeeplinkURL(), link);
    }
    // An empty link leaves the remembered one untouched.
    Links::OnActivated()("");
    EXPECT_EQ(DeeplinkManager::DeeplinkURL(), "kinetra://a\\nb");
    EXPECT_THAT(app.logged, Contains("Deeplink opened https://example.org/"));
    // A link from outside never starts a line of its own in the log.
    EXPECT_THAT(app.logged, Contains("Deeplink opened kinetra://a\\nb"));
    // A real line break is logged as backslash and n, so a backslash already in the link is
    // doubled to keep the two apart.
    EXPECT_THAT(app.logged, Contains("Deeplink opened kinetra://a\\\\nb"));
    EXPECT_THAT(app.logged, Each(Not(HasSubstr("\n"))));
    EXPECT_THAT(app.logged, Each(Not(HasSubstr("7E4D"))));
    // The example.org link carries four characters after its question mark, and they must not be
    // taken for a transfer code.
    EXPECT_THAT(app.logged, Each(Not(HasSubstr("Transfer link code: (4"))));
}

TEST(DeepLinks, ASecondStartHandsItsLinkToTheFirst) {
    Driver driver;
    const auto folder = driver.DataFolder() / std::string(150, 'x');
    std::filesystem::create_directory(folder);
    const std::string link = "kinetra://transfer?" + std::string(50'000, 'A');
    {
        SoleProcess first(folder);
        ASSERT_TRUE(first.ClaimOrHandOver(""));
        Scope listener;
        std::vector<std::string> links;
        first.OnStartedAgain.Add(listener, [&](const std::string& pLink) { links.push_back(pLink); });
        // False means that another process holds the folder and has been given the link. An empty
        // link is handed over too, so a plain second start is still noticed.
        EXPECT_FALSE(SoleProcess(folder).ClaimOrHandOver(link));
        EXPECT_FALSE(SoleProcess(folder).ClaimOrHandOver(""));
        driver.Advance(0.5f);
        // Value() yields a bool, so a failure does not print the 50,000 characters.
        EXPECT_TRUE(Value(links, UnorderedElementsAre(link, "")));
    }
    // The block above has destroyed the first holder, so the same call now claims the folder.
    EXPECT_TRUE(SoleProcess(folder).ClaimOrHandOver(link));
}

} // namespace

} // namespace Quillon::Kinetra
