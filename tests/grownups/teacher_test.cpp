#include "data/teacher_proxy.h"
#include "data/user_proxy.h"
#include "frame/bus/mediator.h"
#include "support/app.h"
#include "support/full_disk.h"
#include "support/standin_service.h"
#include "support/tracked_events.h"

#include <QUrl>
#include <QUrlQuery>

namespace Quillon::Kinetra {
namespace {

using Level = Defines::QuickplaySchoolLevel;
using testing::ElementsAre;
using testing::IsEmpty;

/// The teacher's area on a device with two groups, talking to the stand-in service.
class Teacher : public testing::Test {
protected:
    Teacher()
        : app({.users = {Sample::NewPlayer()}, .teacher = Sample::Teacher(2)}, {.settings = service.AppSettings()}) {
        // Gives the service the same group codes as the device, so both sides start from the same
        // two groups.
        for (const TeacherGroupDataModel& group : Stored())
            service.PutGroup({{"group_id", group.Code}, {"name", group.Name}, {"type", ""}, {"activities", {}}});
        app.Open(ViewName::ViewTeacherQuickplay);
    }

    TeacherProxy& Proxy() const { return *Mediator::GetTeacherProxy(); }
    // Returns a copy of what is stored, not the proxy's live data, so a test can tell a change
    // that was only made in memory from one that was saved.
    std::vector<TeacherGroupDataModel> Stored() const { return app.Stored().teacher->Groups; }
    std::optional<std::string> Active() const {
        const auto& group = Proxy().ActiveGroup();
        return group ? std::optional(group->Code) : std::nullopt;
    }
    void ChooseLevel(std::string_view pLevel) {
        app.Press("School level");
        app.Press(pLevel);
    }
    /// The new group's code.
    std::string Create() {
        app.Press("New group");
        app.WaitFor("Edit Group");
        // The edit page can be up while the service is still making the group, and the name is
        // read only when the wait is over.
        app.AdvanceUntil([&] { return !app.Find("Please wait"); });
        // The suggested name ends in the code, so cutting the prefix off "New Group - K7PQ01"
        // leaves "K7PQ01".
        return app.Find("Group name")->value.substr(std::string_view("New Group - ").size());
    }
    // Asks for a sync at once and gives the exchange two seconds of app time, so a test need not
    // wait for the app's own cycle.
    void SyncNow() {
        SendNotification(Notifications::REMOTE_DATA_MANAGER_SEND_DATA);
        app.Advance(2);
    }

    // Must stay above the app, whose constructor takes its settings from the service. It also
    // outlives the app this way.
    StandinService service;
    TrackedEvents events;
    App app;
};

TEST_F(Teacher, ANewGroupNeedsALevelAndIsStoredInUpperCase) {
    const std::string code = Create();
    // A group that has never been saved offers no Delete; leaving the page is what discards it.
    EXPECT_FALSE(app.Find("Delete"));
    EXPECT_FALSE(app.Shows("Please choose a school level."));
    // The count takes in the new group, 2 + 1 = 3, although the device still stores two until Save
    // succeeds.
    EXPECT_THAT(events.Named("GroupPlayGroupCreated"), ElementsAre(ElementsAre(testing::Pair("groups_count", "3"))));
    app.Press("Save");
    EXPECT_TRUE(app.Shows("Please choose a school level."));
    EXPECT_EQ(Stored().size(), 2u);

    ChooseLevel("Middle School");
    EXPECT_FALSE(app.Shows("Please choose a school level."));
    // An emptied name is not refused: the suggested name is used again and stored in upper case.
    app.Fill("Group name", "");
    app.Press("Save");
    app.WaitFor("Select a Group");
    ASSERT_EQ(Stored().size(), 3u);
    EXPECT_EQ(Stored().back().Name, "NEW GROUP - " + code);
    EXPECT_EQ(Stored().back().SchoolLevel, Level::Middle);
    EXPECT_TRUE(Stored().back().Updated);
    SyncNow();
    // The level chosen on the page arrives at the service as the lower-case word "middle".
    EXPECT_EQ(service.Groups().at(code)["type"], "middle");
}

TEST_F(Teacher, LeavingAnUnsavedGroupDeletesItOnTheService) {
    const std::string code = Create();
    app.Press("Back");
    app.WaitFor("Select a Group");
    EXPECT_EQ(Stored().size(), 2u);
    // The service already has the group, so its code is kept on the device until a sync has passed
    // the deletion on. The list is then emptied.
    EXPECT_THAT(app.Stored().teacher->GroupsToDelete, ElementsAre(code));
    SyncNow();
    EXPECT_FALSE(service.Groups().contains(code));
    EXPECT_THAT(app.Stored().teacher->GroupsToDelete, IsEmpty());
}

TEST_F(Teacher, AFailedCreationSaysSoAndMakesNothing) {
    service.FailAll();
    app.Press("New group");
    app.WaitForPopup(PopupName::PopupCreateGroupFailed);
    EXPECT_TRUE(app.Shows("The group service could not be reached."));
    app.Press("Okay");
    EXPECT_TRUE(app.Shows("Select a Group"));
    EXPECT_EQ(Stored().size(), 2u);
}

TEST(TeacherWithoutService, IsToldThatTheDeviceHasNoneInsteadOfToCheckTheConnection) {
    // No settings are passed here, so the app has no service address. The same popup opens as for
    // a failed request, but with another text.
    App app({.users = {Sample::NewPlayer()}});
    app.Open(ViewName::ViewTeacherQuickplay);
    app.Press("New group");
    app.WaitForPopup(PopupName::PopupCreateGroupFailed);
    EXPECT_TRUE(app.Shows("This device has no group service set"));
    EXPECT_FALSE(app.Shows("could not be reached"));
}

TEST_F(Teacher, NothingLeavesWhileTheServiceMakesAGroup) {
    // The request is left open without an answer, which holds the page in its waiting state for
    // the checks below.
    service.FailAll(StandinService::Reply::HANG);
    app.Press("New group");
    app.Advance(1);
    // Each way of using the app reaches the controls differently, so each of them tries to get out
    // while the request is open.
    for (const Hand hand : {Hand::Pointer, Hand::Keyboard, Hand::ScreenReader}) {
        app.SetHand(hand);
        app.Touch("Back");
        app.Touch("Settings");
        app.Advance(1);
    }
    app.SetHand(Hand::Pointer);
    EXPECT_EQ(app.CurrentView(), ViewName::ViewTeacherQuickplay);
    EXPECT_EQ(app.TopPopup(), PopupName::NONE);
    // The request that hung fails.
    service.Intercept({});
    app.WaitForPopup(PopupName::PopupCreateGroupFailed);
    app.Press("Okay");
    // Back works again once the failure has been dismissed, so the waiting state does not outlast
    // the request.
    app.Press("Back");
    app.WaitForView(ViewName::ViewUserSelect);
}

TEST_F(Teacher, EverySavedEditReachesTheServiceAndOnlyCaseCountsAsAChange) {
    const std::string code = Stored().at(0).Code;
    SyncNow();
    // The edits below are judged by this mark, so it has to be clear before the first of them.
    ASSERT_FALSE(Stored().at(0).Updated);

    // Only the case of the name: stored the same, but sent again.
    app.Press("Edit ROOM 12 ROCKETS");
    app.Fill("Group name", "Room 12 rockets");
    app.Press("Save");
    EXPECT_TRUE(Stored().at(0).Updated);
    // An unchanged save before the sync keeps it pending.
    app.Press("Edit ROOM 12 ROCKETS");
    // Nothing differs from the stored group this time. If this save cleared the mark, the earlier
    // change of case would never be sent.
    app.Press("Save");
    EXPECT_TRUE(Stored().at(0).Updated);
    SyncNow();
    EXPECT_FALSE(Stored().at(0).Updated);

    // An edit after a sync is sent too.
    app.Press("Edit ROOM 12 ROCKETS");
    app.Fill("Group name", "Rockets");
    ChooseLevel("High School");
    app.Press("Save");
    SyncNow();
    EXPECT_EQ(service.Groups().at(code)["name"], "ROCKETS");
    EXPECT_EQ(service.Groups().at(code)["type"], "high");
}

TEST_F(Teacher, AnEditOrDeletionThatCannotBeSavedSaysSoAndChangesNothing) {
    const TeacherGroupDataModel before = Stored().at(0);
    app.ExpectError("could not be saved");
    app.Press("Edit ROOM 12 ROCKETS");
    app.Fill("Group name", "Rockets");
    {
        // The disk counts as full only while this object lives, so the same Save succeeds once the
        // block has ended.
        const FullDisk fullDisk;
        app.Press("Save");
    }
    EXPECT_TRUE(app.Shows("The group could not be saved"));
    // The typed name stays in the field for another try, while the live and the stored group both
    // keep the old one.
    EXPECT_EQ(app.Find("Group name")->value, "Rockets");
    EXPECT_EQ(Proxy().TeacherData()->Groups.at(0).Name, before.Name);
    EXPECT_EQ(Stored().at(0).Name, before.Name);
    app.Press("Save");
    app.WaitFor("Select a Group");
    EXPECT_EQ(Stored().at(0).Name, "ROCKETS");

    app.Press("Edit ROCKETS");
    // This Delete opens the question; the Delete inside the popup confirms it.
    app.Press("Delete");
    app.WaitForPopup(PopupName::PopupDeleteGroup);
    {
        const FullDisk fullDisk;
        app.Press("Delete");
    }
    EXPECT_TRUE(app.Shows("The group could not be deleted"));
    EXPECT_EQ(Proxy().TeacherData()->Groups.size(), 2u);
    EXPECT_EQ(Stored().size(), 2u);
    // A deletion that failed must not be queued either, or the next sync would remove from the
    // service a group that the device still has.
    EXPECT_THAT(app.Stored().teacher->GroupsToDelete, IsEmpty());
}

TEST_F(Teacher, SkipAndDeletionClearTheActiveGroupAndPlayKeepsTheSelection) {
    // Play needs a selected group. Skip, tried further down, goes on without one.
    EXPECT_FALSE(app.Find("Play")->usable);

    // A selection survives editing another group.
    app.Press("ROOM 12 ROCKETS, Elementary School");
    app.Press("Edit TUESDAY GYM CLUB");
    app.Press("Save");
    app.Press("Play");
    app.WaitForView(ViewName::ViewUserSelect);
    EXPECT_EQ(Active(), Stored().at(0).Code);
    EXPECT_TRUE(app.Player().IsTempUser());
    EXPECT_EQ(events.Named("GroupPlayVisit").size(), 1u);

    app.Open(ViewName::ViewTeacherQuickplay);
    app.Press("Skip");
    app.WaitForView(ViewName::ViewUserSelect);
    EXPECT_EQ(Active(), std::nullopt);

    app.Open(ViewName::ViewTeacherQuickplay);
    app.Press("ROOM 12 ROCKETS, Elementary School");
    app.Press("Play");
    app.WaitForView(ViewName::ViewUserSelect);
    app.Open(ViewName::ViewTeacherQuickplay);
    app.Press("Edit ROOM 12 ROCKETS");
    app.Press("Delete");
    EXPECT_TRUE(app.Shows("Are you sure you want to delete the group"));
    app.Press("Keep it");
    EXPECT_TRUE(app.Shows("Edit Group"));
    app.Press("Delete");
    app.Press("Delete");
    app.WaitFor("Select a Group");
    // The active group was the one deleted, so nothing may refer to its code any longer.
    EXPECT_EQ(Active(), std::nullopt);
    EXPECT_EQ(Stored().size(), 1u);
    EXPECT_FALSE(app.Find("ROOM 12 ROCKETS"));
}

TEST_F(Teacher, AGroupsNameIsPlainTextAndItsMailIsEncoded) {
    // Saved through the proxy, not typed, with a name that holds tags, "&" and "?CC=" for the
    // screens and the mail to carry unchanged.
    EXPECT_TRUE(Proxy().SaveGroupData({.Name = "<I>A&B</I> ?CC=X", .Code = "K7PQ01", .SchoolLevel = Level::Other}));
    app.Open(ViewName::ViewTeacherQuickplay);
    EXPECT_TRUE(app.Find("<I>A&B</I> ?CC=X"));
    app.Press("Link code of <I>A&B</I> ?CC=X");
    app.WaitForPopup(PopupName::PopupTeacherLinkCode);
    EXPECT_TRUE(app.Shows("<I>A&B</I> ?CC=X"));
    // A space follows each character, the last one too: "K7PQ01" becomes "K 7 P Q 0 1 ".
    EXPECT_TRUE(app.Find("K 7 P Q 0 1 "));
    app.Press("Email code");
    EXPECT_EQ(app.TopPopup(), PopupName::PopupTeacherLinkCode);

    const QUrl url(QString::fromStdString(app.openedUrls.at(0)));
    const QUrlQuery query(url);
    // The mail is opened without a recipient, so the path is empty.
    EXPECT_EQ(url.path(), "");
    EXPECT_EQ(query.queryItems().size(), 2);
    EXPECT_EQ(query.queryItemValue("subject", QUrl::FullyDecoded), "Garvo KINETRA Teacher Link Code");
    EXPECT_EQ(query.queryItemValue("body", QUrl::FullyDecoded),
              "The following is the link code for the <I>A&B</I> ?CC=X Garvo KINETRA group.\n\nK7PQ01\n\nPlease enter "
              "this code in the Garvo KINETRA app in the parent dashboard to get activity data for you child.");
    app.Press("Okay");

    app.Press("Edit <I>A&B</I> ?CC=X");
    app.Press("Delete");
    EXPECT_TRUE(app.Shows("<I>A&B</I> ?CC=X?"));
}

} // namespace
} // namespace Quillon::Kinetra
