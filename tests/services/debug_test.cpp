/*
 * Exercises the debug panel with its tokens, and the debug menu, by pressing buttons and then
 * checking what is shown, stored or reported. The panel tests run under a bare Driver, with tokens
 * built by hand or loaded with the sample scene. The menu tests run inside an App, where stored
 * user data and the build_type setting decide the outcome as well.
 */
#include "data/user_proxy.h"
#include "frame/startup/app_settings.h"
#include "services/debug/debug_manager_example.h"
#include "services/debug/debug_menu.h"
#include "support/app.h"
#include "support/home.h"

namespace Quillon::Kinetra {

namespace {

using testing::ElementsAre;

TEST(TweakPanel, ASwitchOpensItsWidgetOnTheLiveValueAndReportsChanges) {
    Driver driver;
    std::vector<std::string> heard;
    const auto note = [&](std::string pWhat) {
        return [&, pWhat](DebugToken& pToken) { heard.push_back(pWhat + pToken.ID); };
    };
    const auto lives = std::make_shared<DebugTokenIndexer>("Lives", "Hearts", 0, 3, true);
    auto& panel = DebugManager::Create(
        Scene::Root(), note("changed "), [&](DebugToken&) { lives->Value = 3; }, note("closed "));
    panel.Add(lives);
    panel.Add(std::make_shared<DebugTokenTrigger>("Lives", "Twin"));
    panel.Add(std::make_shared<DebugTokenTrigger>("", "Nameless"));
    // Three tokens went in but one element exists: neither the second "Lives" nor the token with
    // an empty ID gets a switch.
    EXPECT_EQ(driver.Elements().size(), 1u);

    driver.Press("Lives");
    EXPECT_TRUE(driver.Shows("[0:3] Hearts"));
    // The value starts at 3, set by the second callback on opening. More wraps 3 to 0, Less
    // without wrapping stays at 0, Less wraps 0 to 3, and More without wrapping stays at 3.
    for (const auto& [wraps, button, value] :
         {std::tuple(true, "More", 0), {false, "Less", 0}, {true, "Less", 3}, {false, "More", 3}}) {
        lives->WrapAround = wraps;
        driver.Press(button);
        EXPECT_EQ(lives->Value, value);
    }
    // Keeps the first report, whatever number the presses above added. Had none arrived, resize
    // would pad with an empty string and the match below would fail.
    heard.resize(1);
    driver.Press("Lives");
    EXPECT_THAT(heard, ElementsAre("changed Lives", "closed Lives"));
    EXPECT_FALSE(driver.Shows("Hearts"));

    driver.Press("Lives");
    // The widget is open at this point, and removing the switch leaves it in place.
    panel.Remove("Lives");
    EXPECT_FALSE(panel.HasSwitch("Lives"));
    EXPECT_TRUE(panel.HasModifier("Lives"));
}

TEST(TweakPanel, ABackwardRangeIsRefused) {
    Driver driver;
    // Announced before the constructor runs, because the range is refused there. The token then
    // holds 0, neither 5 nor 1.
    driver.ExpectError("[DebugTokenSlider] SetMinMax(5, 1) - min value cannot be larger than max.");
    const DebugTokenSlider token("Speed", "Speed", 5, 1, false);
    EXPECT_EQ(token.MaxValue(), 0);
    EXPECT_EQ(token.Value, 0);
}

TEST(TweakPanel, TheSampleChangesItsSceneWithEveryKindOfWidget) {
    Driver driver({.hand = Hand::Keyboard});
    SceneObject& scene =
        Templates::Instantiate<DebugManagerExample>("UI/Scenes/DebugManagerExample", Scene::Root()).Object();
    for (const char* name : {"TogglerVisibility", "Toggle", "TriggerRandomColor", "Run", "SliderScaleX"})
        driver.Press(name);
    EXPECT_FALSE(scene.FindDeepChild("visibilityTarget")->ActiveSelf());
    EXPECT_NE(scene.FindDeepChild("colorTarget")->GetComponent<Image>()->GetColor().ToHex(), "FF7A6B");
    driver.TabTo("Scale X");
    driver.Key(KeyCode::LeftArrow);
    EXPECT_LT(scene.FindDeepChild("scaleTarget")->LocalScale().x, 1);

    driver.Press("IndexerDock");
    EXPECT_TRUE(driver.Shows("1 (Right)"));
    // The dock stays right after More and the first Less, goes left with the second Less and stays
    // there with the third. The button is looked up again each time because its position is what
    // moves.
    for (const auto& [button, onLeft] : {std::pair("More", false), {"Less", false}, {"Less", true}, {"Less", true}}) {
        driver.Press(button);
        EXPECT_EQ(driver.Find(button)->rect.center().x() < Screen::Width() / 2, onLeft);
    }
}

TEST(DebugMenu, UnlocksEverythingAndCloses) {
    App app({.users = {Sample::NewPlayer()}});
    app.Become(0);
    const std::string before = app.Stored().users[0]->OwnedOutfitsString;
    DebugMenu::CreateMenu(Scene::Root(), app.Player());
    app.Press("Unlock all");
    EXPECT_GT(app.Stored().users[0]->OwnedOutfitsString.size(), before.size() + 50);
    app.Press("Close");
    EXPECT_FALSE(app.Shows("Unlock all"));
}

TEST(DebugMenu, HasNoWayInOnTheHomeScreenOfTheShippedBuild) {
    App app({.users = {Sample::NewPlayer()}});
    app.Become(0).Open(ViewName::ViewHome);
    EXPECT_FALSE(Scene::Find("debugCorner")->ActiveInHierarchy());
}

TEST(DebugMenu, OpensOnEveryTwentiethPressOfTheHomeScreensCornerInADevelopmentBuild) {
    App app({.users = {Sample::NewPlayer()}}, {.settings = {{"build_type", "Dev"}}});
    app.Become(0).Open(ViewName::ViewHome);
    SkipGreeting(app);
    for (int opening = 0; opening < 2; ++opening) {
        // Nineteen taps must open nothing and the twentieth must open the menu. The second round
        // would fail if the menu opened on each tap after the twentieth.
        for (int press = 1; press < 20; ++press)
            app.Tap({0.995f, 0.99f});
        EXPECT_FALSE(app.Shows("Unlock all"));
        app.Tap({0.995f, 0.99f});
        EXPECT_TRUE(app.Shows("Unlock all")) << opening;
        app.Press("Close");
    }
}

TEST(DebugMenu, AnUnknownBuildTypeIsReportedAndTheShippedOneKept) {
    const std::string error = "The setting build_type is 'Debug'";
    App app({}, {.settings = {{"build_type", "Debug"}}, .allowedErrors = {error}});
    app.ExpectError(error);
    EXPECT_FALSE(AppSettings::IsDevelopmentBuild());
}

} // namespace

} // namespace Quillon::Kinetra
