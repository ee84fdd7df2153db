/*
 * Follows data between devices: a class session from a teacher's device through the group service
 * to a linked child, and six profiles from one parent's device to another as a long string. Each
 * device is an App of its own, and one is quit before the next is started or restarted, so only
 * one runs at a time. What crosses over is the group code and the service's data in the first
 * case, and the pasted string in the second. Both journeys run once for each hand.
 */
#include "data/user_proxy.h"
#include "support/app.h"
#include "support/home.h"
#include "support/standin_service.h"

#include "engine/ui/widgets.h"

namespace Quillon::Kinetra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Needs an app that is on its way to the user choice, as it is after a start or a restart.
void SignIn(App& pApp) {
    pApp.WaitForView(ViewName::ViewUserSelect);
    pApp.Press("Settings");
    pApp.Press("Parent Dashboard");
    pApp.Fill("Passcode", Sample::PASSCODE);
    pApp.Press("Sign in");
    pApp.WaitForView(ViewName::ViewParentDashboard);
}

void OpenTeacherArea(App& pApp) {
    pApp.WaitForView(ViewName::ViewUserSelect);
    pApp.Press("Settings");
    pApp.Press("Teacher Dashboard");
    pApp.WaitForView(ViewName::ViewTeacherQuickplay);
}

/// A teacher's device and a parent's, one at a time, and the group-data service between them.
class Classroom : public testing::TestWithParam<Hand> {
protected:
    Classroom() {
        // The service stamps what it takes with the app's time, not the machine's.
        service.SetTime(App::StartTime().addSecs(3600).toSecsSinceEpoch());
    }

    // Lives in the fixture, so it keeps the groups while the apps in the test body quit and
    // restart.
    StandinService service;
};

TEST_P(Classroom, AClassSessionWhileTheServiceIsDownReachesTheLinkedChildOnce) {
    App teacher({.users = {Sample::NewPlayer()}}, {.hand = GetParam(), .settings = service.AppSettings()});
    OpenTeacherArea(teacher);
    teacher.Press("New group");
    teacher.WaitFor("Edit Group");
    teacher.AdvanceUntil([&] { return !teacher.Find("Please wait"); });
    teacher.Fill("Group name", "Room 12 Rockets");
    teacher.Press("School level");
    teacher.Press("Elementary School");
    teacher.Press("Save");
    teacher.WaitFor("Select a Group");
    // The service assigns the code, so it is read from the stored group and later typed on the
    // parent's device.
    const std::string code = teacher.Stored().teacher->Groups.at(0).Code;
    teacher.Press("Link code of ROOM 12 ROCKETS");
    EXPECT_TRUE(teacher.Shows(code));
    teacher.Press("Okay");
    teacher.Quit();

    App parent({.users = {Sample::FullPlayer(0, App::StartTime()), Sample::NewPlayer(1)},
                .parent = Sample::Parent(App::StartTime())},
               {.hand = GetParam(), .settings = service.AppSettings()});
    SignIn(parent);
    parent.Press("Manage Profiles");
    parent.WaitForView(ViewName::ViewParentProfileManager);
    // Spaces around the code must not matter: the child's list below holds the bare code.
    parent.Fill("Teacher link code", " " + code + " ");
    parent.Press("Submit");
    parent.Press("Continue as player 2");
    parent.Press("CONNECT");
    EXPECT_THAT(parent.Stored().parent->ChildData.at(1).Groups, ElementsAre(code));
    parent.Quit();

    teacher.Restart();
    // Fails requests from before the teacher's area opens, so the session cannot be delivered when
    // it ends.
    service.FailAll();
    OpenTeacherArea(teacher);
    teacher.Press("ROOM 12 ROCKETS, Elementary School");
    teacher.Press("Play");
    teacher.WaitForView(ViewName::ViewUserSelect);
    // A different player number from the linked child's, which is player 2 on the other device.
    // The group code ties the two together.
    teacher.Press("Continue as player 3");
    teacher.WaitForView(ViewName::ViewHome);
    SkipGreeting(teacher);
    teacher.Press("Group Quickplay");
    teacher.WaitForView(ViewName::ViewQuickplay);
    teacher.Press("Workout Length 5 Minutes");
    // Switches off seven of the nine workouts, which leaves Lunges and Arm Lifts.
    for (const char* workout :
         {"Push Ups", "Jumping Jacks", "Squats", "Leg Raises", "Run In Place", "Sit Ups", "Balance On One Leg"})
        teacher.Press(std::string("Workout type ") + workout);
    teacher.Press("Start");
    teacher.WaitForView(ViewName::ViewWorkout);
    // 320 seconds: the five minutes of the session and 20 more for what surrounds the play.
    teacher.Advance(5 * 60 + 20);
    teacher.WaitForPopup(PopupName::PopupPostQuickplayTeacherLink);
    teacher.Press("Okay");
    teacher.WaitForView(ViewName::ViewHome);
    // One session is kept on the device, though it holds two workouts. The service lists those as
    // two activities once it has been delivered.
    ASSERT_THAT(teacher.Stored().teacher->Groups.at(0).CachedSessions, SizeIs(1));
    EXPECT_THAT(service.Groups().at(code)["activities"], IsEmpty());

    service.Intercept({});
    // Nothing is pressed here. The app has to send the kept session again by itself within 60
    // seconds, and drop it afterwards.
    teacher.AdvanceUntil([&] { return teacher.Stored().teacher->Groups.at(0).CachedSessions.empty(); }, 60);
    EXPECT_EQ(service.Groups().at(code)["activities"].size(), 2u);
    teacher.Quit();

    parent.Restart();
    parent.AdvanceUntil([&] { return parent.Stored().users.at(1)->ActivityData.size() == 2; }, 60);
    // Later cycles find nothing new.
    parent.Advance(65);
    parent.Restart();
    parent.Advance(35);
    SignIn(parent);
    parent.Press("Player 2");
    // Counts the tiles whose name contains " minutes of " and the workout. An empty workout
    // matches a tile of any kind, so the total of 2 below rules out a repeated or stray one.
    const auto tiles = [&](std::string_view pWorkout) {
        return std::ranges::count_if(parent.Elements(), [&](const Driver::Element& pElement) {
            return pElement.name.find(" minutes of " + std::string(pWorkout)) != std::string::npos;
        });
    };
    EXPECT_EQ(tiles("Arm Lifts"), 1);
    EXPECT_EQ(tiles("Lunges"), 1);
    EXPECT_EQ(tiles(""), 2);
    EXPECT_THAT(parent.Stored().users.at(1)->ActivityData, SizeIs(2));
}

using Transfer = testing::TestWithParam<Hand>;

TEST_P(Transfer, SixFullProfilesMoveToAnotherDeviceByTheirString) {
    const UserList players = Sample::SixPlayers(App::StartTime());
    App old({.users = players, .parent = Sample::Parent(App::StartTime())}, {.hand = GetParam()});
    SignIn(old);
    old.Press("Manage Profiles");
    old.WaitForView(ViewName::ViewParentProfileManager);
    old.Press("Transfer data");
    old.Press("Email code");
    const std::string code = old.Find("Transfer code")->value;
    // Taken before the app quits, as the record that the other device is compared with.
    const UserList sent = old.Profiles();
    old.Quit();

    // As a mail program may break it up.
    std::string pasted;
    // A code of 200 characters would become pieces of 76, 76 and 48, each followed by a space. The
    // import has to read past those spaces.
    for (size_t start = 0; start < code.size(); start += 76)
        pasted += code.substr(start, 76) + " ";
    // Starts with one new player. As the received list must be as long as the sent one, the import
    // replaces that player and does not add to it.
    App fresh({.users = {Sample::NewPlayer()}, .parent = Sample::Parent(App::StartTime())}, {.hand = GetParam()});
    SignIn(fresh);
    fresh.Press("Manage Profiles");
    fresh.WaitForView(ViewName::ViewParentProfileManager);
    fresh.Press("Transfer data");
    fresh.Press("Import data");
    // Typing all of it would take minutes; this is what a paste leaves.
    fresh.Press("Transfer code");
    // Finds the field in the running scene, which belongs to this app because the old one has
    // quit.
    Scene::Find("codeInputField")->GetComponent<InputField>()->SetText(pasted);
    fresh.Press("Import");
    fresh.WaitForView(ViewName::ViewUserSelect);

    const UserList received = fresh.Profiles();
    // Stops the test if the sizes differ, since the loop indexes both lists by the same number.
    ASSERT_EQ(received.size(), sent.size());
    for (size_t index = 0; index < sent.size(); ++index) {
        // Adds the nickname to a failure message, which would otherwise not tell which of the six
        // players it concerns.
        SCOPED_TRACE(sent[index]->Nickname);
        EXPECT_EQ(received[index]->Nickname, sent[index]->Nickname);
        EXPECT_EQ(received[index]->Outfit, sent[index]->Outfit);
        EXPECT_EQ(received[index]->Total_Jumps, sent[index]->Total_Jumps);
        EXPECT_EQ(received[index]->ScoreTotal, sent[index]->ScoreTotal);
        EXPECT_EQ(received[index]->ActivityData.size(), sent[index]->ActivityData.size());
        EXPECT_EQ(received[index]->AssessmentData.size(), sent[index]->AssessmentData.size());
    }
    for (const UserDataPtr& player : sent)
        EXPECT_TRUE(fresh.Find("Continue as " + player->Nickname) || fresh.Shows(player->Nickname)) << player->Nickname;
}

constexpr const char* HAND_NAMES[] = {"Pointer", "Keyboard", "ScreenReader"};
// Shared by both suites, so a hand added here also needs its name at the same position in the
// array above.
const auto HANDS = testing::Values(Hand::Pointer, Hand::Keyboard, Hand::ScreenReader);
const auto HAND_NAME = [](const auto& pInfo) { return HAND_NAMES[pInfo.index]; };
INSTANTIATE_TEST_SUITE_P(By, Classroom, HANDS, HAND_NAME);
INSTANTIATE_TEST_SUITE_P(By, Transfer, HANDS, HAND_NAME);

} // namespace
} // namespace Quillon::Kinetra
