#include "data/game_id.h"
#include "frame/bus/mediator.h"
#include "shared/workouts/workout_tokens.h"
#include "support/home.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QWindow>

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

/// The popup in front, which is all that the window holds besides the screen that it covers: null if it is not so.
QAccessibleInterface* FrontPopup(const QString& pScreen) {
    QAccessibleInterface* screen = Window()->childCount() == 1 ? Window()->child(0) : nullptr;
    if (!screen || screen->role() != QAccessible::Pane || screen->text(QAccessible::Name) != pScreen ||
        screen->parent()->role() != QAccessible::Window || screen->childCount() != 1)
        return nullptr;
    QAccessibleInterface* popup = screen->child(0);
    return popup->parent()->object() == screen->object() && screen->indexOfChild(popup) == 0 ? popup : nullptr;
}

/// The popup in front is read as a dialog of its title within the screen that it covers, its body as its description.
void ExpectReadWhole(const QString& pScreen, const QString& pTitle, const std::vector<std::string>& pBody) {
    QAccessibleInterface* popup = FrontPopup(pScreen);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->role(), QAccessible::Dialog);
    EXPECT_EQ(popup->text(QAccessible::Name), pTitle);
    const std::string description = popup->text(QAccessible::Description).toStdString();
    for (const std::string& part : pBody)
        EXPECT_THAT(description, testing::HasSubstr(part));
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
    arrive("Back", ViewName::ViewHome, "Home");
    arrive("Avatar Room", ViewName::ViewMyProfile, "My Profile");
}

TEST(ScreensAloud, APopupIsReadWholeAsADialogOfItsTitleAndBody) {
    App app({.users = {Sample::NewPlayer()}}, {.hand = Hand::ScreenReader, .screenReaderPauses = false});
    app.Become(0).Open(ViewName::ViewHome);
    SkipGreeting(app);
    Mediator::RequestPopup(PopupName::PopupTutorialAccessibility, {}, GameID::Tag);
    app.WaitForPopup(PopupName::PopupTutorialAccessibility);
    app.Advance(1);
    // The game that it leads to has one lane, so no key changes lanes.
    ExpectReadWhole("Home", "Tag", {std::string(Constants::CALLOUT_TAG_HOWTO), "Escape pauses the game"});
    EXPECT_FALSE(app.Shows("lanes"));
    EXPECT_EQ(Focused().withinRole, QAccessible::Dialog);
}

TEST(ScreensAloud, AWorkoutsResultIsReadWithItsStarsAndPoints) {
    App app({.users = {Sample::NewPlayer()}}, {.hand = Hand::ScreenReader, .screenReaderPauses = false});
    const auto token = std::make_shared<ViewWorkoutToken>(ViewName::ViewWorkout);
    token->workout = Defines::Workouts::Squats;
    app.Become(0).Open(token);
    app.WaitForView(ViewName::ViewWorkout);
    app.Press("Start");
    app.Advance(31);
    app.Press("Stop");
    app.WaitFor("Okay");
    app.Advance(1);
    ExpectReadWhole("Workout", "GREAT JOB!", {"2 stars earned", "2000 Points"});
}

} // namespace
} // namespace Quillon::Kinetra
