#include "data/game_id.h"
#include "data/user_proxy.h"
#include "engine/core/clock.h"
#include "engine/input/screen_reader.h"
#include "frame/bus/mediator.h"
#include "games/frame/game_tokens.h"
#include "shared/workouts/workout_tokens.h"
#include "support/group_session.h"
#include "support/home.h"
#include "support/standin_speech.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QWindow>

#include <ranges>
#include <set>

namespace Quillon::Kinetra {
namespace {

QAccessibleInterface* Window() {
    return QGuiApplication::topLevelWindows().front()->accessibleRoot();
}

/// The control with the focus, as a desktop screen reader finds it in the tree, and what holds it.
struct Heard {
    std::string control, within;
    QAccessible::Role withinRole;
};

Heard Focused() {
    QAccessibleInterface* focused = Window()->focusChild();
    if (!focused)
        return {};
    QAccessibleInterface* within = focused->parent();
    return {focused->text(QAccessible::Name).toStdString(), within->text(QAccessible::Name).toStdString(),
            within->role()};
}

/// The popup in front, which is all that the window holds besides the screen that it covers, and all that the screen
/// holds besides the controls that it leaves in reach: null if it is not so.
QAccessibleInterface* FrontPopup(const QString& pScreen, const std::set<std::string>& pInReach) {
    QAccessibleInterface* screen = Window()->childCount() == 1 ? Window()->child(0) : nullptr;
    if (!screen || screen->role() != QAccessible::Pane || screen->text(QAccessible::Name) != pScreen ||
        screen->parent()->role() != QAccessible::Window || screen->childCount() != int(pInReach.size()) + 1)
        return nullptr;
    QAccessibleInterface* popup = nullptr;
    std::set<std::string> beside;
    for (int index = 0; index < screen->childCount(); ++index) {
        QAccessibleInterface* child = screen->child(index);
        if (child->parent()->object() != screen->object() || screen->indexOfChild(child) != index)
            return nullptr;
        if (child->role() == QAccessible::Dialog)
            popup = child;
        else
            beside.insert(child->text(QAccessible::Name).toStdString());
    }
    return beside == pInReach ? popup : nullptr;
}

/// How often a text is found in another.
int Count(std::string_view pWithin, std::string_view pText) {
    int count = 0;
    for (auto at = pWithin.find(pText); at != std::string_view::npos; at = pWithin.find(pText, at + 1))
        ++count;
    return count;
}

/// What the app has said since then, phrase after phrase.
std::string SaidSince(const App& pApp, size_t pSpokenBefore) {
    std::string said;
    for (auto phrase = pApp.spoken.begin() + static_cast<std::ptrdiff_t>(pSpokenBefore); phrase != pApp.spoken.end();
         ++phrase)
        said += *phrase + " | ";
    return said;
}

/// The popup in front is read as a dialog within the screen that it covers, with the focus on its main button: what
/// the app has said since it was asked for, the dialog's name and its description hold each of its texts once.
void ExpectReadOnce(const App& pApp, size_t pSpokenBefore, const QString& pScreen,
                    const std::vector<std::string>& pTexts, const std::string& pButton,
                    const std::set<std::string>& pInReach = {}) {
    QAccessibleInterface* popup = FrontPopup(pScreen, pInReach);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->role(), QAccessible::Dialog);
    std::string heard = SaidSince(pApp, pSpokenBefore);
    heard += "name: " + popup->text(QAccessible::Name).toStdString() +
             " | description: " + popup->text(QAccessible::Description).toStdString();
    for (const std::string& text : pTexts)
        EXPECT_EQ(Count(heard, text), 1) << text << " in " << heard;
    EXPECT_EQ(Focused().control, pButton);
    EXPECT_EQ(Focused().withinRole, QAccessible::Dialog);
}

TEST(ScreensAloud, EachScreenIsNamedAsTheFocusComesIntoItAndNothingOfTheLastKeepsIt) {
    App app({.users = {Sample::NewPlayer()}, .parent = Sample::Parent(App::StartTime())},
            {.hand = Hand::ScreenReader, .screenReaderPauses = false});
    const auto arrive = [&](std::string_view pControl, ViewName pView, std::string_view pName) {
        if (!pControl.empty())
            app.Press(pControl);
        if (pView == ViewName::ViewHome)
            SkipGreeting(app);
        app.WaitForView(pView);
        app.Advance(1);
        const Heard heard = Focused();
        EXPECT_EQ(heard.within, pName) << heard.control;
        EXPECT_EQ(heard.withinRole, QAccessible::Pane) << heard.control;
    };
    arrive("", ViewName::ViewUserSelect, "Player selection");
    arrive("Continue as player 1", ViewName::ViewHome, "Home");
    arrive("Workouts", ViewName::ViewWorkoutsMenu, "Workouts");
    // The top bar, which stays from screen to screen, is read within the screen in use; a screen that shows another
    // title is named so wherever the focus goes next.
    ScreenReader::NameScreen("Pick a workout");
    app.TabTo("Back");
    EXPECT_EQ(Focused().within, "Pick a workout");
    EXPECT_EQ(Focused().withinRole, QAccessible::Pane);
    arrive("Back", ViewName::ViewHome, "Home");
    arrive("Avatar Room", ViewName::ViewMyProfile, "My Profile");
}

TEST(ScreensAloud, AScreenAskedForIsNamedAtOnceWhileItsChangeGoesOnAndThePressGivesWayToIt) {
    StandinSpeech speech(0.06);
    App app({.users = {Sample::NewPlayer()}},
            {.hand = Hand::ScreenReader, .screenReaderPauses = false, .desktopServices = true});
    app.Become(0).Open(ViewName::ViewHome);
    SkipGreeting(app);
    app.Advance(3);
    struct Change {
        std::string control;
        ViewName view;
        std::string name;
    };
    for (const Change& change :
         {Change{"Workouts", ViewName::ViewWorkoutsMenu, "Workouts"}, Change{"Back", ViewName::ViewHome, "Home"}}) {
        SCOPED_TRACE(change.name);
        const size_t before = speech.phrases.size();
        const double pressed = Time::SinceStart();
        app.Press(change.control);
        const std::string press = change.control + " Button Pressed";
        const auto since = [&] { return speech.phrases | std::views::drop(before); };
        const auto find = [&](const std::string& pText) {
            return std::ranges::find(since(), pText, &StandinSpeech::Phrase::text);
        };
        app.AdvanceUntil([&] { return find(change.name) != since().end() && find(change.name)->begun; }, 0.5);
        // Heard while the change goes on, as a cue, and begun within moments of the key.
        EXPECT_NE(app.CurrentView(), change.view);
        ASSERT_NE(find(change.name), since().end());
        const StandinSpeech::Phrase named = *find(change.name);
        EXPECT_EQ(named.priority, "IMPORTANT");
        EXPECT_LT(*named.begun - pressed, 0.5);
        // The press is said too: the tile says it after asking for the screen, so it follows the name; the bar's Back
        // says it first, and it gives way to the name instead of holding it up.
        app.AdvanceUntil([&] { return find(press) != since().end(); }, 3);
        EXPECT_EQ(find(press)->time < named.time, change.control == "Back");
        EXPECT_TRUE(find(press)->time > named.time || find(press)->cut);
        if (change.view == ViewName::ViewHome)
            SkipGreeting(app);
        app.WaitForView(change.view);
        app.Advance(1);
        EXPECT_EQ(Focused().within, change.name);
    }
}

TEST(ScreensAloud, APresssWordsAreSaidInPassingSoThatTheReadingOfWhatItOpensCutsThemOff) {
    StandinSpeech speech;
    App app({.users = {Sample::NewPlayer()}},
            {.hand = Hand::ScreenReader, .screenReaderPauses = false, .desktopServices = true});
    app.WaitForView(ViewName::ViewUserSelect);
    app.Advance(3);
    app.Press("Settings");
    app.WaitFor("Sound Effects");
    app.Advance(1);
    const auto press = std::ranges::find(speech.phrases, "Settings Button Pressed", &StandinSpeech::Phrase::text);
    ASSERT_NE(press, speech.phrases.end());
    // The service's text priority, which the next message of any program cuts off.
    EXPECT_EQ(press->priority, "TEXT");
}

TEST(ScreensAloud, APopupIsReadAsADialogWithEachTextOnceAndTheFocusOnItsMainButton) {
    App app({.users = {Sample::NewPlayer()}}, {.hand = Hand::ScreenReader, .screenReaderPauses = false});
    app.Become(0).Open(ViewName::ViewHome);
    SkipGreeting(app);
    const size_t before = app.spoken.size();
    Mediator::RequestPopup(PopupName::PopupTutorialAccessibility, {}, GameID::Tag);
    app.WaitForPopup(PopupName::PopupTutorialAccessibility);
    app.Advance(1);
    // The game that it leads to has one lane, so no key changes lanes.
    ExpectReadOnce(app, before, "Home", {"Tag", std::string(Constants::CALLOUT_TAG_HOWTO), "Escape pauses the game"},
                   "Okay");
    EXPECT_FALSE(app.Shows("lanes"));
}

TEST(ScreensAloud, APopupOpenedByAPressThatSaidItsTitleIsStillNamedByIt) {
    App app({.users = {Sample::NewPlayer()}}, {.hand = Hand::ScreenReader, .screenReaderPauses = false});
    app.WaitForView(ViewName::ViewUserSelect);
    app.Press("Settings");
    app.WaitFor("Sound Effects");
    app.Advance(1);
    EXPECT_THAT(app.spoken, testing::Contains("Settings Button Pressed"));
    QAccessibleInterface* popup = FrontPopup("Player selection", {});
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->text(QAccessible::Name), "Settings");
}

TEST(ScreensAloud, AWorkoutsResultIsReadWithItsStarsAndPoints) {
    App app({.users = {Sample::NewPlayer()}}, {.hand = Hand::ScreenReader, .screenReaderPauses = false});
    const auto token = std::make_shared<ViewWorkoutToken>(ViewName::ViewWorkout);
    token->workout = Defines::Workouts::Squats;
    app.Become(0).Open(token);
    app.WaitForView(ViewName::ViewWorkout);
    app.Press("Start");
    app.Advance(31);
    const size_t before = app.spoken.size();
    app.Press("Stop");
    app.WaitFor("Okay");
    app.Advance(1);
    ExpectReadOnce(app, before, "Workout", {"GREAT JOB!", "2 stars earned", "2000 Points"}, "Okay");
}

TEST(ScreensAloud, AGroupSessionsEndIsADialogThatLeavesTheTopBarsBackInReach) {
    App app({.users = {Sample::NewPlayer()}, .teacher = Sample::Teacher(1)},
            {.hand = Hand::ScreenReader, .screenReaderPauses = false});
    PlayAGroupSessionToItsEnd(app);
    const size_t before = app.spoken.size();
    // The focus waits for the panel, and does not rest on the bar meanwhile.
    app.AdvanceUntil([] {
        EXPECT_NE(Focused().control, "Back to workouts menu");
        return Focused().control == "Okay";
    });
    app.Advance(1);
    ExpectReadOnce(app, before, "Workout", {"GREAT TEAMWORK!", "You kept moving right to the end."}, "Okay",
                   {"Back to workouts menu"});

    // Tab reaches the bar's Back, and Escape leaves it all as it is.
    app.TabTo("Back");
    EXPECT_EQ(Focused().within, "Workout");
    EXPECT_EQ(Focused().withinRole, QAccessible::Pane);
    app.Key(KeyCode::Escape);
    app.Advance(1);
    EXPECT_EQ(app.CurrentView(), ViewName::ViewWorkout);
    EXPECT_EQ(Focused().control, "Back to workouts menu");
    app.TabTo("Okay");
    EXPECT_EQ(Focused().withinRole, QAccessible::Dialog);
    app.Press("Back");
    app.WaitForView(ViewName::ViewHome);
}

/// The control with the focus is read with this role, and checked or not, as a screen reader asks for them.
void ExpectFocusedAs(QAccessible::Role pRole, bool pChecked = false) {
    QAccessibleInterface* focused = Window()->focusChild();
    ASSERT_TRUE(focused);
    const std::string name = focused->text(QAccessible::Name).toStdString();
    EXPECT_EQ(focused->role(), pRole) << name;
    EXPECT_EQ(focused->state().checkable, pRole == QAccessible::CheckBox) << name;
    EXPECT_EQ(focused->state().checked, pChecked) << name;
}

TEST(ScreensAloud, APlanBuildersChoicesAreCheckBoxesFromTheirFirstShowing) {
    // A screen reader keeps the role that it heard first, so nothing waits for a press to be a check box.
    App app({.users = {Sample::FullPlayer(0, App::StartTime()), Sample::FullPlayer(3, App::StartTime())},
             .parent = Sample::Parent(App::StartTime())},
            {.hand = Hand::ScreenReader, .screenReaderPauses = false});
    app.Become(0).Open(ViewName::ViewParentActivityPlan, app.Profiles().at(0));
    app.WaitFor("1: CREATE ACTIVITY PLAN");
    app.TabTo("Player 4");
    ExpectFocusedAs(QAccessible::CheckBox);
    app.Key(KeyCode::Return);
    ExpectFocusedAs(QAccessible::CheckBox, true);
    app.Press("Continue");
    app.Press("Workout Length 5 Minutes");
    app.WaitFor("3: CHOOSE ACTIVITIES");
    app.TabTo("Push Ups");
    ExpectFocusedAs(QAccessible::CheckBox);
    app.Key(KeyCode::Return);
    ExpectFocusedAs(QAccessible::CheckBox, true);
    app.Key(KeyCode::Return);
    ExpectFocusedAs(QAccessible::CheckBox);
}

TEST(ScreensAloud, AWorkoutsTileIsAButtonThatTellsOfAWorkoutDoneToday) {
    App app({.users = {Sample::NewPlayer()}}, {.hand = Hand::ScreenReader, .screenReaderPauses = false});
    app.Become(0).Player().SetCompletedDailyWorkout(true);
    app.Player().SetCompletedWorkouts("-0");
    app.Open(ViewName::ViewWorkoutsMenu);
    app.WaitForView(ViewName::ViewWorkoutsMenu);
    for (const auto& [tile, description] : {std::pair("Push Ups", "Done today"), std::pair("Squats", "")}) {
        app.TabTo(tile);
        ExpectFocusedAs(QAccessible::Button);
        EXPECT_EQ(Window()->focusChild()->text(QAccessible::Description).toStdString(), description) << tile;
    }
    app.Key(KeyCode::Return);
    app.WaitForView(ViewName::ViewWorkout);
}

TEST(ScreensAloud, EachRuleThatARedLightTutorialShowsIsSaidOnce) {
    App app({.users = {Sample::NewPlayer()}}, {.hand = Hand::ScreenReader, .screenReaderPauses = false});
    app.Become(0).Open(ViewName::ViewHome);
    SkipGreeting(app);
    size_t before = app.spoken.size();
    Mediator::RequestPopup(PopupName::PopupTutorialAccessibility, {}, GameID::RedLightGreenLight);
    app.WaitForPopup(PopupName::PopupTutorialAccessibility);
    app.Advance(1);
    const std::string rules[] = {std::string(Constants::CALLOUT_RLGL_HOWTO), std::string(Constants::RLGL_RED_RULE)};
    ExpectReadOnce(app, before, "Home", {rules[0], rules[1]}, "Okay");
    app.Press("Close");

    before = app.spoken.size();
    app.Open(ViewName::ViewTutorial, GameID::RedLightGreenLight);
    app.Advance(1);
    EXPECT_TRUE(app.Shows(rules[1]));
    for (const std::string& rule : rules)
        EXPECT_EQ(Count(SaidSince(app, before), rule), 1) << rule;
    EXPECT_EQ(Focused().control, "Play");
}

TEST(ScreensAloud, AChallengesResultsAreSaidOnceEachAsTheyShow) {
    // Enough speed for a level, which brings a new dance.
    const UserDataPtr player = Sample::NewPlayer();
    player->SpeedProgress = 98;
    App app({.users = {player}}, {.hand = Hand::ScreenReader, .screenReaderPauses = false});
    app.Become(0).Player().SetScoreAwarded(80);
    app.Player().SetGameHighScore(GameID::Tag, 50);
    app.Open(ViewName::ViewGameOver, ViewGameOverData{GameID::Tag, true, false});
    app.AdvanceUntil([&] {
        if (app.Shows("NEW COSTUME!"))
            app.Touch("Close");
        return Focused().control == "Okay";
    });
    const std::string said = SaidSince(app, 0);
    for (const char* text : {"NEW HIGH SCORE!", "HIGH SCORE 50", "SCORE 80", "New dance", "GREAT JOB!"})
        EXPECT_EQ(Count(said, text), 1) << text << " in " << said;
    EXPECT_LT(said.find("NEW HIGH SCORE!"), said.find("GREAT JOB!"));
}

TEST(ScreensAloud, TheResultsScoresAndPointsAreHeardWholeBeforeTheCostumeThatTheyWin) {
    // A slow voice, so that the scores and the points are still being said as the costume comes.
    StandinSpeech speech(0.12);
    App app({.users = {Sample::NewPlayer()}},
            {.hand = Hand::ScreenReader, .screenReaderPauses = false, .desktopServices = true});
    app.Become(0).Player().SetScoreAwarded(80);
    app.Player().SetGameHighScore(GameID::Tag, 50);
    app.Open(ViewName::ViewGameOver, ViewGameOverData{GameID::Tag, true, false});
    const auto find = [&](std::string_view pEnd) {
        return std::ranges::find_if(speech.phrases, [&](const auto& pPhrase) { return pPhrase.text.ends_with(pEnd); });
    };
    app.AdvanceUntil(
        [&] { return find(" Costume Unlocked") != speech.phrases.end() && find(" Costume Unlocked")->ended; }, 30);
    for (const char* text : {"HIGH SCORE 50. SCORE 80", "80 Points Awarded"}) {
        ASSERT_NE(find(text), speech.phrases.end()) << text;
        EXPECT_FALSE(find(text)->cut) << text;
    }
    EXPECT_GE(*find(" Costume Unlocked")->begun, *find("80 Points Awarded")->ended);
}

TEST(ScreensAloud, TheCoachsQuestionIsSaidOnceAsItShows) {
    for (const bool firstRun : {false, true}) {
        SCOPED_TRACE(firstRun);
        App app(firstRun ? Sample::Store{} : Sample::Store{.users = {Sample::NewPlayer()}},
                {.hand = Hand::ScreenReader, .screenReaderPauses = false});
        app.WaitForView(ViewName::ViewUserSelect);
        app.Advance(1);
        // The tour hides the coach until it ends.
        EXPECT_EQ(Count(SaidSince(app, 0), "Who's playing today?"), firstRun ? 0 : 1);
        if (!firstRun)
            continue;
        app.WaitForPopup(PopupName::PopupFtux_ViewUserSelect);
        app.Press("Continue");
        app.Advance(1);
        EXPECT_EQ(app.TopPopup(), PopupName::NONE);
        EXPECT_EQ(Count(SaidSince(app, 0), "Who's playing today?"), 1);
    }
}

} // namespace
} // namespace Quillon::Kinetra
