/*
 * Records the views for parents and teachers: registration and passcode, dashboard, profiles,
 * teacher groups, quickplay and emailed results. Tests start from Family or a smaller store and
 * then work the views by their visible labels. Failures are staged in two ways: a FullDisk object
 * makes saving fail while it lives, and urlsOpen set to false makes the email steps fail. Both are
 * kept to the steps they are meant for, since later steps share the same App.
 */
#include "support/gallery.h"

#include "data/user_proxy.h"
#include "frame/bus/mediator.h"
#include "support/full_disk.h"

namespace Quillon::Kinetra {

namespace {

// The group code goes to the second child, which is what makes the label "Player 2, linked to a
// class" appear in GrownupsProfiles. The children come from Sample::Parent and not from pUsers, so
// index 1 is there even when a caller passes a single player.
Sample::Store Family(UserList pUsers = Sample::SixPlayers(App::StartTime())) {
    ParentDataModel parent = Sample::Parent(App::StartTime());
    parent.ChildData.at(1).Groups = {"K7PQ01"};
    return {.users = std::move(pUsers), .parent = parent, .teacher = Sample::Teacher()};
}

/// Opens a view and lets its tiles and portraits settle.
void ShootView(App& pApp, ViewName pView, std::string_view pName) {
    pApp.Open(pView);
    pApp.Advance(1);
    Shoot(pApp, pName);
}

/// Leaves the first-run tour of an empty device.
void SkipTour(App& pApp) {
    // The tour opens by itself when there are no players, and would otherwise lie over the views
    // to be shot.
    pApp.WaitForPopup(PopupName::PopupFtux_ViewUserSelect);
    pApp.Press("Continue");
}

TEST(Gallery, GrownupsGates) {
    Sample::Store store = Family();
    // Registration is offered to a parent who is not yet initialized, so the sample parent is set
    // back to that state.
    store.parent->Initialized = false;
    App app(store);
    app.Open(PopupName::PopupParentRegistration);
    Shoot(app, "PopupParentRegistration");
    app.Press("Register");
    app.WaitForView(ViewName::ViewParentDashboardRegistration);
    Shoot(app, "ViewParentDashboardRegistration");
    // This address has no dot after the @. The error picture is taken before Register is pressed,
    // so the message must come from filling in the form.
    app.Fill("Email", "parent@example");
    app.Fill("ZIP code", "12345");
    app.Fill("Passcode", "2468");
    app.Fill("Confirm passcode", "2468");
    Shoot(app, "ViewParentDashboardRegistration-error");
    app.Fill("Email", "parent@example.org");
    // Announced before the press, because the error is raised while the press is handled.
    app.ExpectError("could not be saved");
    {
        // The braces end the full disk right after the press, so only this one save fails and
        // Restart below works on a normal disk.
        const FullDisk fullDisk;
        app.Press("Register");
    }
    Shoot(app, "ViewParentDashboardRegistration-unsaved");

    // The registration typed above was never saved. After the restart the sample data counts,
    // which is why the correct ZIP code below is Sample::ZIPCODE.
    app.Restart();
    app.Open(PopupName::PopupParentPasscode);
    // A wrong passcode keeps the popup open, and "Forgot it?" is then pressed in it.
    app.Fill("Passcode", "2460");
    app.Press("Sign in");
    Shoot(app, "PopupParentPasscode-error");
    app.Press("Forgot it?");
    app.WaitForPopup(PopupName::PopupParentForgotPasscode);
    Shoot(app, "PopupParentForgotPasscode");
    app.Fill("ZIP code", "54321");
    app.Press("Okay");
    Shoot(app, "PopupParentForgotPasscode-error");
    app.Fill("ZIP code", Sample::ZIPCODE);
    app.Press("Okay");
    app.WaitForPopup(PopupName::PopupParentPasscodeRecovered);
    Shoot(app, "PopupParentPasscodeRecovered");
}

TEST(Gallery, GrownupsPasscode) {
    App app(Family());
    app.Open(PopupName::PopupParentPasscode);
    Shoot(app, "PopupParentPasscode");
}

TEST(Gallery, GrownupsDashboard) {
    App app(Family());
    ShootView(app, ViewName::ViewParentDashboard, "ViewParentDashboard");
    app.Press("Player 2");
    app.Advance(1);
    Shoot(app, "ViewParentDashboard-second");
}

TEST(Gallery, GrownupsDashboardFew) {
    // Two players only, numbered 0 and 3, to show the views with gaps and little data.
    UserList users = {Sample::FullPlayer(0, App::StartTime()), Sample::NewPlayer(3)};
    App app(Family(users));
    ShootView(app, ViewName::ViewParentDashboard, "ViewParentDashboard-new");
    ShootView(app, ViewName::ViewParentProfileManager, "ViewParentProfileManager-few");
}

TEST(Gallery, GrownupsEmpty) {
    // A parent without any players gives the empty form of three views.
    App app({.parent = Sample::Parent(App::StartTime())});
    SkipTour(app);
    ShootView(app, ViewName::ViewParentDashboard, "ViewParentDashboard-empty");
    ShootView(app, ViewName::ViewParentProfileManager, "ViewParentProfileManager-empty");
    ShootView(app, ViewName::ViewTeacherQuickplay, "ViewTeacherQuickplay-empty");
}

TEST(Gallery, GrownupsProfiles) {
    App app(Family());
    ShootView(app, ViewName::ViewParentProfileManager, "ViewParentProfileManager");
    // Only blanks and a dot, so there is no usable code in it and the form answers with its error.
    app.Fill("Teacher link code", " . ");
    app.Press("Submit");
    Shoot(app, "ViewParentProfileManager-error");

    app.Press("Player 2, linked to a class");
    app.WaitForView(ViewName::ViewChildProfileManager);
    app.Advance(1);
    Shoot(app, "ViewChildProfileManager");
    app.Press("Remove teacher link");
    app.WaitForPopup(PopupName::PopupRemoveTeacherLink);
    Shoot(app, "PopupRemoveTeacherLink");
    // The link is kept, so the profile list is reached again with its data unchanged.
    app.Press("Keep it");
    app.Press("Back");
    app.WaitForView(ViewName::ViewParentProfileManager);

    app.Press("Delete data");
    app.WaitForPopup(PopupName::PopupDeleteData);
    Shoot(app, "PopupDeleteData");
    app.ExpectError("could not be saved");
    {
        const FullDisk fullDisk;
        app.Press("Delete all");
    }
    Shoot(app, "PopupDeleteData-unsaved");
    // The failed deletion left the popup open, so it still has to be dismissed before the next
    // button can be pressed.
    app.Press("Keep them");
    app.Press("Transfer data");
    app.WaitForPopup(PopupName::PopupTransferData);
    Shoot(app, "PopupTransferData");
    app.Press("Email code");
    Shoot(app, "PopupTransferData-email");
    app.Press("Continue");
    // Set before the popup is opened again and restored after the picture. Continue closes the
    // popup each time, so every variant starts with another press on "Transfer data".
    app.urlsOpen = false;
    app.Press("Transfer data");
    app.Press("Email code");
    Shoot(app, "PopupTransferData-nomail");
    app.urlsOpen = true;
    app.Press("Continue");
    app.Press("Transfer data");
    app.Press("Import data");
    Shoot(app, "PopupTransferData-import");
    app.Fill("Transfer code", "7E7B");
    app.Press("Import");
    Shoot(app, "PopupTransferData-failed");
}

TEST(Gallery, GrownupsTeacher) {
    Sample::Store store = Family({Sample::NewPlayer()});
    // Gives the third group no school level, so the list also holds a group of that kind.
    store.teacher->Groups.at(2).SchoolLevel = Defines::QuickplaySchoolLevel::Undefined;
    App app(store);
    app.Open(ViewName::ViewTeacherQuickplay);
    app.Press("ROOM 12 ROCKETS, Elementary School");
    app.Advance(1);
    Shoot(app, "ViewTeacherQuickplay");
    app.Press("Edit GRADE 7 COMETS");
    app.Advance(1);
    Shoot(app, "ViewTeacherQuickplay-edit");
    app.Press("Delete");
    app.WaitForPopup(PopupName::PopupDeleteGroup);
    Shoot(app, "PopupDeleteGroup");
    app.Press("Keep it");
    app.Press("Back");
    app.Press("Edit ROOM 12 ROCKETS");
    app.ExpectError("could not be saved");
    {
        const FullDisk fullDisk;
        // The save fails and the edit view stays open, which is why Back is pressed after the
        // picture.
        app.Press("Save");
    }
    app.Advance(1);
    Shoot(app, "ViewTeacherQuickplay-unsaved");
    app.Press("Back");
    app.Press("Link code of TUESDAY GYM CLUB");
    app.WaitForPopup(PopupName::PopupTeacherLinkCode);
    Shoot(app, "PopupTeacherLinkCode");
    app.urlsOpen = false;
    app.Press("Email code");
    Shoot(app, "PopupTeacherLinkCode-nomail");
    app.urlsOpen = true;
    app.Press("Okay");
    app.Open(PopupName::PopupCreateGroupFailed);
    Shoot(app, "PopupCreateGroupFailed");
    app.Press("Okay");
    // The popup was opened above without a body; here the body is false, which gives its other
    // form. The request goes through the Mediator, so the test waits for the popup itself.
    Mediator::RequestPopup(PopupName::PopupCreateGroupFailed, {}, false);
    app.WaitForPopup(PopupName::PopupCreateGroupFailed);
    Shoot(app, "PopupCreateGroupFailed-noservice");
}

TEST(Gallery, GrownupsQuickplay) {
    App app({.users = {Sample::NewPlayer()}});
    app.Become(0).Player().SetTempUser(true);
    ShootView(app, ViewName::ViewQuickplay, "ViewQuickplay");
    app.Press("Workout Length 10 Minutes");
    app.Press("Workout type Squats");
    app.Advance(1);
    Shoot(app, "ViewQuickplay-workouts");

    // Six exercises of 1:40 are 6 times 100 seconds, or 600 seconds, which agrees with the 10
    // minutes in the heading. Keep the sum right when changing the list.
    app.Open(ViewName::ViewEmailResults,
             std::string("Group session: 10 minutes\nPush Ups 1:40\nJumping Jacks 1:40\nLeg Raises 1:40\n"
                         "Lunges 1:40\nRun In Place 1:40\nSit Ups 1:40"));
    app.Fill("Enter email", "coach@school.example.org");
    app.Press("Add another address");
    app.Advance(1);
    Shoot(app, "ViewEmailResults");
    app.urlsOpen = false;
    app.Press("Submit");
    app.Advance(1);
    Shoot(app, "ViewEmailResults-nomail");
    app.Open(PopupName::PopupPostQuickplayTeacherLink);
    Shoot(app, "PopupPostQuickplayTeacherLink");
}

} // namespace

} // namespace Quillon::Kinetra
