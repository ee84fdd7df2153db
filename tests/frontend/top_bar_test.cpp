/*
 * Tests the bar that stays on screen across views: its buttons, the coach, the links dropdown and
 * the achievement notice. Requests reach the bar mostly as notifications or presses, and results
 * are read from the driver's elements, the clips played and the topmost popup. Because the parts
 * share one screen, much of the checking is about order: what is silent while something else is
 * open, what a single Escape closes, and what may still happen once the view has changed. Helpers
 * prepare the store, pick out the coach's clips and fix the random draw.
 */
#include "data/user_proxy.h"
#include "frame/assets/asset_manager.h"
#include "frontend/top_bar/persistent_hud.h"
#include "services/web/links.h"
#include "support/home.h"
#include "support/scripted_runner.h"
#include "support/tracked_events.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QWindow>

namespace Quillon::Kinetra {
namespace {

using namespace Notifications;
using testing::Contains;
using testing::StartsWith;

Sample::Store OnePlayer(UserDataPtr pPlayer = Sample::NewPlayer()) {
    return {.users = {std::move(pPlayer)}, .parent = Sample::Parent(App::StartTime())};
}

// Works on a copy of the played clips, so the app's own record stays whole for other checks.
std::vector<std::string> CoachLines(const App& pApp) {
    std::vector<std::string> lines = pApp.played;
    std::erase_if(lines, [](const std::string& pClip) { return !pClip.starts_with("Coach_"); });
    return lines;
}

/// Makes the home screen's next draw the one that brings a question.
void SeedForAQuestion() {
    // Tries seeds from 1 upwards until the first draw gives 1. Call this right before the step
    // that makes the home screen draw, since any other draw in between would use up the prepared
    // one.
    unsigned seed = 0;
    do
        Random::Generator().seed(++seed);
    while (Random::Range(0, ViewHomeMediator::QUESTION_CHANCE) != 1);
    // The trial draw has moved the generator on; seeding it again makes the winning value the next
    // one.
    Random::Generator().seed(seed);
}

TEST(TopBar, ArrangesItselfForEachViewAndIsDeafDuringAChange) {
    const UserDataPtr player = Sample::NewPlayer();
    // A waiting outfit is what adds "new item available" to the name of the Avatar Room button.
    player->NewOutfitsString = "5";
    App app(OnePlayer(player));
    app.WaitForView(ViewName::ViewUserSelect);
    EXPECT_TRUE(app.Shows("SELECT OR CREATE YOUR FAN"));
    EXPECT_FALSE(app.Find("Back"));

    app.Press("Continue as player 1");
    // Checked straight after the press, while the view is still changing. The button may be
    // missing or merely unusable then, and value_or lets both cases through.
    EXPECT_FALSE(app.Find("Settings").value_or(Driver::Element{}).usable);
    app.WaitForView(ViewName::ViewHome);
    EXPECT_TRUE(app.Find("Avatar Room, new item available"));
    EXPECT_TRUE(app.Find("Settings")->usable);
    EXPECT_TRUE(app.Find("Links"));
    EXPECT_FALSE(app.Shows("YOUR FAN"));

    app.Open(ViewName::ViewTeamSelect);
    EXPECT_TRUE(app.Find("Back to user select"));
    EXPECT_FALSE(app.Find("Links") || app.Find("Settings") || app.Find("Avatar Room"));

    SendNotification(PERSISTENT_HUD_SHOW_ELEMENTS, HUDButtons{HUDButton::Menu});
    EXPECT_TRUE(app.Find("Menu")) << "every button but the header is the bar's";
    EXPECT_TRUE(TopBar::Get().GroupQuickplayButton);
    // The header is no button of the bar, so asking for it is logged as an error instead of being
    // obeyed.
    app.ExpectError("The button 'Header' can not be found on the HUD and will not be shown.");
    SendNotification(PERSISTENT_HUD_SHOW_ELEMENTS, HUDButtons{HUDButton::Header});
}

TEST(Coach, PlaysOneMomentAtATimeAndNoneWhileHidden) {
    App app(OnePlayer());
    app.Become(0).Open(ViewName::ViewTeamSelect);
    const PersistentHUD& hud = *Scene::FindComponent<PersistentHUD>();

    // An unknown name must not occupy the coach, or the Lootbox moment right after it would be
    // refused.
    SendNotification(PERSISTENT_HUD_COACH_MOMENT, "NoSuchMoment");
    SendNotification(PERSISTENT_HUD_COACH_MOMENT, "Lootbox");
    app.Advance(1);
    // Sent while Lootbox is still playing. The moment is dropped, not queued: three seconds later
    // the coach is idle and has played nothing more.
    SendNotification(PERSISTENT_HUD_COACH_MOMENT, "Endless");
    EXPECT_THAT(CoachLines(app), testing::ElementsAre(StartsWith("Coach_Lootbox")));
    EXPECT_TRUE(hud.IsCoachActive());
    app.Advance(3);
    EXPECT_FALSE(hud.IsCoachActive());

    SendNotification(PERSISTENT_HUD_COACH_HIDE);
    SendNotification(PERSISTENT_HUD_COACH_MOMENT, "Endless");
    EXPECT_EQ(CoachLines(app).size(), 1u);
    // Opening a view ends the hiding, so the same moment that was refused a line earlier is now
    // played, and the count goes from 1 to 2.
    app.Open(ViewName::ViewTeamSelect);
    SendNotification(PERSISTENT_HUD_COACH_MOMENT, "Endless");
    EXPECT_EQ(CoachLines(app).size(), 2u);
}

TEST(Coach, SaysGoodMorningOnlyBeforeTen) {
    App app(OnePlayer());
    app.Become(0).Open(ViewName::ViewTeamSelect);
    const auto greetingsAt = [&](QTime pTime) {
        app.played.clear();
        app.SetNow(QDateTime(QDate(2026, 3, 11), pTime));
        // A greeting is picked from several, so one request proves little. Sixty make it very
        // unlikely that a morning clip is missed when it is allowed.
        for (int i = 0; i < 60; ++i) {
            SendNotification(PERSISTENT_HUD_COACH_APPEAR);
            SendNotification(PERSISTENT_HUD_COACH_MOMENT, "Greeting");
        }
        return app.played;
    };
    const auto morning = testing::AnyOf("Coach_Greeting_1", "Coach_Greeting_2");
    // The limit is tested from both sides: 9:59 still counts as morning, 10:00 no longer does.
    EXPECT_THAT(greetingsAt({9, 59}), Contains(morning));
    EXPECT_THAT(greetingsAt({10, 0}), testing::Not(Contains(morning)));

    // Goes through the clips of every moment, so that a misspelt name is found here and not when
    // the coach falls silent.
    for (const Moments& moment : LoadCoachMoments())
        for (const std::string& clip : moment.VoiceOver)
            EXPECT_TRUE(AssetManager::Instance().GetAudioClip(clip)) << clip;
}

TEST(LinksDropdown, OpensOnceFollowsTheScreenAndClosesWithItsView) {
    App app(OnePlayer(), {.width = 1280, .height = 720});
    app.Become(0).Open(ViewName::ViewHome);
    SkipGreeting(app);
    TrackedEvents events;
    app.Press("Links");
    // The second press must not open the list again, hence the single event below. While the list
    // is open, the controls of the home screen are out of reach.
    app.Press("Links");
    app.Advance(0.6f);
    EXPECT_EQ(events.Named("ResourcesOpen").size(), 1u);
    EXPECT_FALSE(app.Find("Workouts"));

    // Counted with the list open. With 5 controls, the first four presses of Down land elsewhere
    // and the fifth returns to Links, so the focus goes round without getting stuck or leaving the
    // list.
    const size_t controls = std::ranges::count(app.Elements(), true, &Driver::Element::isControl);
    Selection::EnterKeyboardMode();
    app.TabTo("Links");
    for (size_t i = 1; i <= controls; ++i) {
        app.Key(KeyCode::DownArrow);
        EXPECT_EQ(app.Find("Links")->focused, i == controls);
    }

    // The list stays open while the screen turns, and its body has to take on the height of the
    // new layout.
    app.Turn();
    app.Advance(0.6f);
    EXPECT_FLOAT_EQ(Scene::Find("dropdownBody")->Size().y, 2400);
    // Opening home anew closes the list that belonged to the old view, which makes Workouts
    // reachable again.
    app.Open(ViewName::ViewHome);
    SkipGreeting(app);
    EXPECT_TRUE(app.Find("Workouts"));

    app.Press("Links");
    app.Advance(0.6f);
    // A tap away from the list, close to the edge of the screen, closes it.
    app.Tap({0.02f, 0.5f});
    app.Advance(0.6f);
    EXPECT_TRUE(app.Find("Workouts"));
}

TEST(LinksDropdown, WithAScreenReaderOpensAsADialogOnItsFirstLinkAndEachEscapeClosesOneThing) {
    App app(OnePlayer(), {.hand = Hand::ScreenReader, .screenReaderPauses = false});
    app.Become(0).Open(ViewName::ViewHome);
    SkipGreeting(app);
    const std::string first = ResourceLinks().front().text;
    app.Press("Links");
    app.Advance(0.6f);
    // Read from Qt's accessibility tree, which is what a screen reader is given, and not from the
    // driver's own elements.
    QAccessibleInterface* focused = QGuiApplication::topLevelWindows().front()->accessibleRoot()->focusChild();
    ASSERT_TRUE(focused);
    EXPECT_EQ(focused->text(QAccessible::Name).toStdString(), first);
    EXPECT_EQ(focused->parent()->role(), QAccessible::Dialog);
    EXPECT_EQ(focused->parent()->text(QAccessible::Name), "Corvane");

    // A child who is not of age is asked for a grown-up first: Escape closes that question, and the list is still open.
    app.Press(first);
    app.WaitForPopup(PopupName::PopupAgeGate);
    app.Key(KeyCode::Escape);
    app.Advance(0.6f);
    EXPECT_EQ(app.TopPopup(), PopupName::NONE);
    EXPECT_TRUE(app.Find(first));

    app.Key(KeyCode::Escape);
    app.Advance(0.6f);
    EXPECT_FALSE(app.Find(first));
    // The focus goes back to the button that opened the list, so that a keyboard or screen reader
    // user carries on from there.
    EXPECT_TRUE(app.Find("Links")->focused);
    EXPECT_TRUE(app.Find("Workouts"));
    EXPECT_EQ(app.CurrentView(), ViewName::ViewHome);
}

// One link, its text and its address parted by a bar. It replaces the usual list, so the tests do
// not depend on the real links.
const Settings::Values BROKEN_LINK = {{"resource_links", "Broken page|example.org"}};

/// Its page fails, and leaves a card over the home screen.
void OpenTheBrokenLinkFromHome(App& pApp) {
    // Needs an app started with BROKEN_LINK and a player who is of age; for anybody else the age
    // question would come up in place of the page.
    pApp.Become(0).Open(ViewName::ViewHome);
    SkipGreeting(pApp);
    pApp.Press("Links");
    pApp.Advance(0.6f);
    pApp.Press("Broken page");
    pApp.Advance(0.6f);
}

TEST(LinksDropdown, APageThatFailsLeavesACardOverTheHomeScreenWhichOneEscapeCloses) {
    const UserDataPtr player = Sample::NewPlayer();
    player->IsOfAge = true;
    App app(OnePlayer(player), {.hand = Hand::Keyboard, .settings = BROKEN_LINK});
    OpenTheBrokenLinkFromHome(app);
    EXPECT_TRUE(app.Shows("could not be opened"));
    EXPECT_TRUE(app.Find("Close")->focused);
    EXPECT_FALSE(app.Find("Broken page")) << "the list has closed";
    // The focus is moved off the card first, so Escape has to close it wherever the focus is.
    // Without that, it could pass merely because Close was focused.
    app.TabTo("Workouts");
    app.Key(KeyCode::Escape);
    EXPECT_FALSE(app.Shows("could not be opened"));
    EXPECT_TRUE(app.Find("Workouts"));
}

TEST(LinksDropdown, AFailedPagesCardGoesWithItsScreenSoThatOneEscapeInTheGameThatFollowsOnlyPauses) {
    const UserDataPtr player = Sample::NewPlayer();
    player->IsOfAge = true;
    App app(OnePlayer(player), {.hand = Hand::Keyboard, .settings = BROKEN_LINK});
    OpenTheBrokenLinkFromHome(app);
    ASSERT_TRUE(app.Shows("could not be opened"));

    const Tag& game = OpenRunner(app, 0);
    app.AdvanceUntil([&] { return game.CurState() == BaseGame::State::Running; });
    EXPECT_FALSE(app.Shows("could not be opened"));
    // The first Escape must pause and the second must resume. A card left over from home would
    // swallow one of them and leave the game in the wrong state.
    app.Key(KeyCode::Escape);
    app.WaitForPopup(PopupName::PopupPause);
    app.Key(KeyCode::Escape);
    app.Advance(0.6f);
    EXPECT_FALSE(game.Paused());
}

TEST(AchievementNotice, ShowsOnceAndWhatWaitedForItFollowsAtOnce) {
    const UserDataPtr player = Sample::NewPlayer();
    player->HasNotificationAvailable = true;
    App app(OnePlayer(player));
    // The notice is due already, but only the home screen brings it up; the team screen stays free
    // of popups.
    app.Become(0).Open(ViewName::ViewTeamSelect);
    EXPECT_EQ(app.TopPopup(), PopupName::NONE);
    app.Open(ViewName::ViewHome);
    app.Advance(3);
    ASSERT_EQ(app.TopPopup(), PopupName::PopupNotification);
    // The coach's greeting has to wait for as long as the notice is open.
    EXPECT_THAT(CoachLines(app), testing::IsEmpty());

    const Scope scope;
    int closings = 0;
    TopBar::Get().OnNotificationClosed.Add(scope, [&] {
        ++closings;
        // Listeners must find the flag cleared already, because what they start may ask whether a
        // notice is still in the way.
        EXPECT_FALSE(TopBar::Get().isNotificationActive);
    });
    // Seeded just before the notice is closed, as closing it lets the home screen go on to its
    // draw.
    SeedForAQuestion();
    app.Key(KeyCode::Escape);
    app.Advance(0.2f);
    EXPECT_EQ(closings, 1);
    // Only 0.2 seconds have passed, so the question cannot have waited out a fresh delay of its
    // own.
    EXPECT_EQ(app.TopPopup(), PopupName::PopupQuestion);
    EXPECT_FALSE(app.Stored().users[0]->HasNotificationAvailable);
}

TEST(AchievementNotice, ClosedAfterHomeWasLeftBringsNoGreeting) {
    const UserDataPtr player = Sample::NewPlayer();
    player->HasNotificationAvailable = true;
    App app(OnePlayer(player));
    app.Become(0).Open(ViewName::ViewHome);
    app.Advance(3);
    ASSERT_EQ(app.TopPopup(), PopupName::PopupNotification);
    app.Open(ViewName::ViewWorkoutsMenu);
    app.Advance(3);
    ASSERT_EQ(app.TopPopup(), PopupName::PopupNotification);

    // With this seed a draw by the home screen would surely bring a question. That no popup
    // follows therefore means that nothing was drawn, and not that the draw happened to miss.
    SeedForAQuestion();
    app.played.clear();
    app.Key(KeyCode::Escape);
    app.Advance(3);
    EXPECT_EQ(app.TopPopup(), PopupName::NONE);
    EXPECT_THAT(CoachLines(app), testing::IsEmpty());
}

} // namespace
} // namespace Quillon::Kinetra
