/*
 * Checks what a screen reader user gets from the teacher and parent screens, through two separate
 * channels. Announcements are read from app.spoken, while pane names, dialogs and focus are read
 * from the Qt accessibility tree by Window(), Screen() and Focused(). Those helpers look the
 * window up afresh on each call and keep nothing, so they tell the state at that moment and need a
 * running App. Tests press controls by their shown names, then compare the spoken text, the tree
 * and the current view. Mail failures are produced by setting app.urlsOpen to false.
 */
#include "data/user_proxy.h"
#include "grownups/mailto.h"
#include "grownups/teacher/group_popups.h"
#include "support/group_session.h"
#include "support/home.h"
#include "support/standin_service.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QWindow>

namespace Quillon::Kinetra {
namespace {

using testing::Contains;
using testing::HasSubstr;

// Takes the first top-level window. The list must not be empty, since front() has no answer for an
// empty one, so an App has to be alive before this or a helper built on it is called.
QAccessibleInterface* Window() {
    return QGuiApplication::topLevelWindows().front()->accessibleRoot();
}

/// The screen in use as a desktop screen reader finds it in the tree: the pane that the window holds.
QAccessibleInterface* Screen() {
    // Looks at the window's direct children only and takes the first pane in index order. A pane
    // nested deeper is not found, and without one the result is null, which callers must check.
    for (int index = 0; index < Window()->childCount(); ++index)
        if (QAccessibleInterface* child = Window()->child(index); child->role() == QAccessible::Pane)
            return child;
    return nullptr;
}

// Turns a missing pane into an empty name, so a comparison with a title fails with readable text
// instead of going through a null pointer.
std::string ScreenName() {
    QAccessibleInterface* screen = Screen();
    return screen ? screen->text(QAccessible::Name).toStdString() : "";
}

/// A teacher's session told to a screen reader, from the groups to the e-mail of its results.
class GroupSessionAloud : public testing::Test {
protected:
    GroupSessionAloud()
        : app({.users = {Sample::NewPlayer()}, .teacher = Sample::Teacher(1)},
              {.hand = Hand::ScreenReader, .screenReaderPauses = false}) {}

    App app;
};

TEST_F(GroupSessionAloud, TheTeachersScreensAreNamedByTheirTitlesAndASaveIsHeard) {
    app.Open(ViewName::ViewTeacherQuickplay);
    EXPECT_EQ(ScreenName(), "Select a Group");
    // A row is pressed by the name that it shows.
    app.Press("ROOM 12 ROCKETS");
    EXPECT_THAT(app.spoken, Contains("ROOM 12 ROCKETS Button Pressed"));
    EXPECT_TRUE(app.Find("ROOM 12 ROCKETS")->checked);

    app.Advance(3);
    app.Press("Edit ROOM 12 ROCKETS");
    EXPECT_THAT(app.spoken, Contains("Edit ROOM 12 ROCKETS Button Pressed"));
    EXPECT_EQ(ScreenName(), "Edit Group");
    app.Fill("Group name", "Class 3b");
    app.Press("Save");
    EXPECT_EQ(ScreenName(), "Select a Group");
    // The name was typed as Class 3b but is announced and listed in capitals, so both checks look
    // for CLASS 3B.
    EXPECT_THAT(app.spoken, Contains("Group CLASS 3B saved"));
    EXPECT_TRUE(app.Find("CLASS 3B"));

    app.Press("Skip");
    app.WaitForView(ViewName::ViewUserSelect);
    EXPECT_EQ(ScreenName(), "Choose your fan. Pick anyone to play together!");
    app.Become(0).Player().SetTempUser(true);
    app.Open(ViewName::ViewHome);
    SkipGreeting(app);
    EXPECT_EQ(ScreenName(), "Group Play");
}

TEST_F(GroupSessionAloud, TheEndIsReadWholeAndAMailProgramThatCannotOpenKeepsTheResults) {
    PlayAGroupSessionToItsEnd(app);
    app.Advance(1);
    // Read as a dialog of its title and text as the focus comes to its Okay, with the bar's Back in reach.
    QAccessibleInterface* focused = Window()->focusChild();
    // This has to stop the test when nothing has the focus, because the lines below go through the
    // pointer.
    ASSERT_TRUE(focused);
    EXPECT_EQ(focused->text(QAccessible::Name), "Okay");
    EXPECT_EQ(focused->parent()->role(), QAccessible::Dialog);
    EXPECT_EQ(focused->parent()->text(QAccessible::Name), "GREAT TEAMWORK!");
    EXPECT_TRUE(app.Find("Back"));

    app.Press("Email Results");
    app.WaitForView(ViewName::ViewEmailResults);
    EXPECT_EQ(ScreenName(), "Email the Results");
    app.Fill("Enter email", "coach@example.org");
    app.Press("Add another address");
    // The new row is named as the first was, and the first keeps its name.
    int rows = 0;
    // Each exact match adds 1, so the sum is the number of address rows. An added row with another
    // name, such as a numbered one, would leave it at 1.
    for (const auto& element : app.Elements())
        rows += element.name == "Enter email";
    EXPECT_EQ(rows, 2);

    // From here a mail link cannot be opened. The view must then stay, with the failure both shown
    // and spoken and the results still on it.
    app.urlsOpen = false;
    app.Press("Submit");
    app.Advance(1);
    EXPECT_EQ(app.CurrentView(), ViewName::ViewEmailResults);
    EXPECT_TRUE(app.Find(NO_MAIL_PROGRAM));
    EXPECT_THAT(app.spoken, Contains(HasSubstr(NO_MAIL_PROGRAM)));
    EXPECT_TRUE(app.Shows("Squats"));

    // The second Submit goes out without the address being filled in again, and only now may the
    // view give way to the home view.
    app.urlsOpen = true;
    app.Press("Submit");
    app.WaitForView(ViewName::ViewHome);
    // Attempts are recorded whether or not they open: one refused and one taken make 2.
    EXPECT_EQ(app.openedUrls.size(), 2u);
}

TEST(MailAloud, ACodeThatNoMailProgramTakesIsToldOnItsPopupAndHeardAsTheResultsAre) {
    // Both hands must find the message on the popup, but it is spoken for the screen reader alone.
    for (const Hand hand : {Hand::Pointer, Hand::ScreenReader}) {
        App app({.users = {Sample::FullPlayer(0, App::StartTime())},
                 .parent = Sample::Parent(App::StartTime()),
                 .teacher = Sample::Teacher(1)},
                {.hand = hand});
        // The expected text is the shared failure, a space and the advice for that popup. It must
        // match as one whole string, in the tree and in the speech.
        const auto told = [&](std::string_view pWhatInstead) {
            const std::string message = fmt::format("{} {}", NO_MAIL_PROGRAM, pWhatInstead);
            EXPECT_TRUE(app.Find(message)) << app.Describe();
            // The count is compared with a bool, so the screen reader must have heard the message
            // exactly once and the pointer not at all. A message spoken twice fails as well.
            EXPECT_EQ(std::ranges::count(app.spoken, message), hand == Hand::ScreenReader) << message;
        };
        app.urlsOpen = false;
        app.Open(ViewName::ViewParentProfileManager);
        app.Press("Transfer data");
        app.Press("Email code");
        told("Copy the code and send it another way.");
        app.Press("Continue");

        app.Open(ViewName::ViewTeacherQuickplay);
        app.Press("Link code of ROOM 12 ROCKETS");
        app.Press("Email code");
        told("Write the code down or read it out instead.");
        // Once a program takes it, the failure goes.
        app.urlsOpen = true;
        app.Press("Email code");
        EXPECT_FALSE(app.Shows(NO_MAIL_PROGRAM));
        // Three attempts in this round: the transfer code refused, the link code refused, and the
        // link code taken.
        EXPECT_EQ(app.openedUrls.size(), 3u);
    }
}

TEST(ParentAloud, AButtonIsHeardPressedByTheWordsThatItShows) {
    App app({.users = {Sample::FullPlayer(0, App::StartTime()), Sample::NewPlayer(1)},
             .parent = Sample::Parent(App::StartTime())},
            {.hand = Hand::ScreenReader});
    // Goes back to the dashboard before each press, because the press before it led to another
    // view. The words announced must be the very ones used to find the button.
    const auto pressed = [&](std::string_view pPlayer, std::string_view pShown, ViewName pLeadsTo) {
        app.Open(ViewName::ViewParentDashboard);
        app.Press(pPlayer);
        app.Press(pShown);
        app.WaitForView(pLeadsTo);
        EXPECT_THAT(app.spoken, Contains(fmt::format("{} Button Pressed", pShown)));
    };
    pressed("Player 1", "Charts", ViewName::ViewFitnessCharts);
    EXPECT_EQ(ScreenName(), "Fitness charts of " + app.Profiles().at(0)->Nickname);
    // The full player already has a plan and is offered to edit it, while the new player in slot 1
    // is offered to create one.
    pressed("Player 1", "Edit plan", ViewName::ViewParentActivityPlan);
    pressed("Player 2", "Create a plan", ViewName::ViewParentActivityPlan);

    app.Open(PopupName::PopupParentPasscode);
    app.Press("Forgot it?");
    app.WaitForPopup(PopupName::PopupParentForgotPasscode);
    EXPECT_THAT(app.spoken, Contains("Forgot it? Button Pressed"));
}

/// The control in focus as a desktop screen reader finds it, and the pane that holds it, if a pane does.
struct InFocus {
    std::string control, screen;
    // Stays 0 when the focused control is not held directly by a pane.
    QAccessible::Id pane = 0;
};

// Gives an empty result without a focus, the control's name alone when its direct parent is not a
// pane, and otherwise the name with the pane's name and id. The id lets a caller tell a new pane
// from an old one with the same title.
InFocus Focused() {
    QAccessibleInterface* focused = Window()->focusChild();
    if (!focused)
        return {};
    QAccessibleInterface* pane = focused->parent();
    if (!pane || pane->role() != QAccessible::Pane)
        return {focused->text(QAccessible::Name).toStdString()};
    return {focused->text(QAccessible::Name).toStdString(), pane->text(QAccessible::Name).toStdString(),
            QAccessible::uniqueId(pane)};
}

TEST(StepsAloud, AStepWithATitleOfItsOwnIsANewPaneByThatTitleAsTheFocusLandsOnTheBarsBack) {
    // Steps without preparation still need something to call, as calling an empty std::function
    // throws.
    const std::function<void(App&)> nothing = [](App&) {};
    // The steps share one App and run in order, each starting where the last one ended. The edit
    // step needs the groups on screen, and the step after it needs the edit screen, so they cannot
    // be reordered freely.
    const struct {
        std::string_view step;
        std::function<void(App&)> before, take;
        std::string_view screen;
    } steps[] = {
        {"the groups", nothing, [](App& pApp) { pApp.Open(ViewName::ViewTeacherQuickplay); }, "Select a Group"},
        {"a group to edit", nothing, [](App& pApp) { pApp.Press("Edit ROOM 12 ROCKETS"); }, "Edit Group"},
        {"the groups again, by Back", nothing, [](App& pApp) { pApp.Press("Back to user select"); }, "Select a Group"},
        {"the assessment's form, after its first notice",
         [](App& pApp) {
             pApp.Open(ViewName::ViewFitnessAssessment, pApp.Profiles().at(1));
             pApp.WaitForPopup(PopupName::PopupFitnessAssessmentStart);
         },
         [](App& pApp) { pApp.Press("Begin"); }, "Fitness assessment"},
    };
    App app({.users = {Sample::FullPlayer(0, App::StartTime()), Sample::NewPlayer(1)},
             .parent = Sample::Parent(App::StartTime()),
             .teacher = Sample::Teacher(1)},
            {.hand = Hand::ScreenReader, .screenReaderPauses = false});
    for (const auto& [step, before, take, screen] : steps) {
        before(app);
        // Both ids are taken after the preparation and before the step itself, so a change can be
        // put down to the step. An id of 0 stands for no pane or no focus.
        const QAccessible::Id screenBefore = Screen() ? QAccessible::uniqueId(Screen()) : 0;
        const QAccessible::Id focusBefore = Window()->focusChild() ? QAccessible::uniqueId(Window()->focusChild()) : 0;
        take(app);
        app.Advance(1);
        const InFocus now = Focused();
        EXPECT_THAT(now.control, testing::StartsWith("Back")) << step;
        EXPECT_EQ(now.screen, screen) << step;
        EXPECT_NE(now.pane, screenBefore) << step << ": a screen reader hears of a pane only as it comes";
        // A screen reader keeps the holder that it was first told of each control: Back, which stays, comes anew.
        EXPECT_NE(QAccessible::uniqueId(Window()->focusChild()), focusBefore) << step;
    }
}

TEST(TeacherAloud, ANewGroupsCodeIsSpeltOut) {
    // The service is declared before the App that takes its settings, so it is also destroyed
    // after it.
    StandinService service;
    App app({.users = {Sample::NewPlayer()}}, {.hand = Hand::ScreenReader, .settings = service.AppSettings()});
    app.Open(ViewName::ViewTeacherQuickplay);
    app.Press("New group");
    app.WaitFor("Edit Group");
    EXPECT_THAT(app.spoken, Contains("New group Button Pressed"));
    // The suggested name is a 12-character beginning followed by the code, so New Group - K7PQ01
    // would give K7PQ01. A shorter name would make substr throw.
    const std::string code = app.Find("Group name")->value.substr(std::string_view("New Group - ").size());
    EXPECT_THAT(app.spoken, Contains("Group created. Its link code is " + SpellCode(code)));
}

} // namespace
} // namespace Quillon::Kinetra
