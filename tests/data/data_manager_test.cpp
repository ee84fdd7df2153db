/*
 * Sends requests to the data manager and compares what reaches the store file with what the
 * proxies hold in memory. A test seeds a store through the fixture, sends notifications, and then
 * reads the file, the current player or the parent record. The cases turn on two copies of the
 * same profile going apart: a stale one that is saved, one in play while its history changes, and
 * one that is deleted or replaced by an import while still current.
 */
#include "data/data_fixture.h"

namespace Quillon::Kinetra {
namespace {

using namespace Notifications;
using Defines::Workouts;
using Requests = DataFixture;
using testing::ElementsAre;

TEST_F(Requests, StartUpCompletesTheChildRecordsAndKeepsThoseItHas) {
    Start({.parent = ParentDataModel{.ChildData = {{.UserId = "kept", .UserIndex = 4}}}});
    const auto children = Stored().parent->ChildData;
    ASSERT_EQ(children.size(), 6);
    // The seeded record stood first in the list with UserIndex 4. It is now at position 4, with
    // new records around it, so position and UserIndex agree.
    EXPECT_EQ(children[4].UserId, "kept");
    EXPECT_EQ(children[5].UserIndex, 5);
    EXPECT_FALSE(Stored().teacher);
}

TEST_F(Requests, AHistoryKeepsTheNewestTenAndTheOutboxGetsAll) {
    Start({.users = {Sample::FullPlayer(2, NOW)}});
    AddActivity(2, NOW, 100);
    // A year older than the rest, so it drops out of the history of ten at once, but it must still
    // reach the outbox, as 90 / 60 = 1.5 minutes.
    AddActivity(2, NOW.addYears(-1), 90);
    // Slot 3 has a child record but no profile, and its outbox must stay empty.
    AddActivity(3, NOW);

    const auto history = Stored().users.at(0)->ActivityData;
    ASSERT_EQ(history.size(), 10);
    EXPECT_EQ(history.front().timeInSeconds, 100);
    EXPECT_GT(history.back().activityCompletedTime, NOW.addMonths(-1));
    const auto outbox = Parent().ChildData[2].CachedActivities;
    // 100 s are 1.666… minutes, rounded to 1.67. The 36 characters are the length of a UUID
    // written with hyphens.
    EXPECT_THAT(outbox, ElementsAre(testing::FieldsAre(testing::SizeIs(36), "squats", 1.67, "minutes"),
                                    testing::Field(&CachedActivityData::amount, 1.5)));
    EXPECT_TRUE(Parent().ChildData[3].CachedActivities.empty());
}

TEST_F(Requests, SavingAStaleProfileKeepsWhatTheStoreWroteMeanwhile) {
    Start({.users = {Sample::NewPlayer(0)}});
    // Read before the requests below store an activity, an assessment, a plan and a nickname.
    // Saving this profile must write its score and team without undoing those.
    const UserDataPtr stale = DataManager::Instance().LoadUsers().at(0);
    AddActivity(0, NOW);
    SendNotification(DATA_MANAGER_ADD_FITNESS_ASSESSMENT,
                     DataManager::AddFitnessAssessmentBody{0, {.assessmentCompletedTime = NOW}});
    // Slot 5 has no profile here, which must not keep the plan from slot 0.
    SendNotification(DATA_MANAGER_UPDATE_ACTIVITY_PLAN,
                     DataManager::UpdateActivityPlanBody{{0, 5}, {{Workouts::Lunges}, 60}});
    SendNotification(DATA_MANAGER_SET_ACTIVITY_PLAN_COMPLETE, stale);
    SendNotification(DATA_MANAGER_UPDATE_USER_NICKNAME, DataManager::UpdateUserNicknameBody{0, "Ada"});

    Player().SetUser(stale);
    Player().SetScoreTotal(7);
    Player().SetTeam(DataManager::Instance().GetTeamByAbbreviation("OWL"));
    Player().Save();

    const UserDataPtr stored = Stored().users.at(0);
    EXPECT_EQ(stored->ScoreTotal, 7);
    EXPECT_EQ(stored->TeamAbbreviation, "OWL");
    EXPECT_EQ(stored->ActivityData.size(), 1);
    EXPECT_EQ(stored->Nickname, "Ada");
    EXPECT_EQ(Parent().ChildData[0].Nickname, "Ada");
    EXPECT_TRUE(Player().HadCompletedAssessment() && Player().HasActivityPlan() && Player().CompletedActivityPlan());

    // A new plan counts as not completed, although the plan it replaces was.
    SendNotification(DATA_MANAGER_UPDATE_ACTIVITY_PLAN,
                     DataManager::UpdateActivityPlanBody{{0}, {{Workouts::Squats}, 60}});
    EXPECT_FALSE(Player().CompletedActivityPlan());
}

TEST_F(Requests, AHistoryChangeLeavesTheGameInProgressAlone) {
    Start({.users = {Sample::NewPlayer(0)}});
    Play(0);
    // Not saved, so the 3 exists in memory alone. Had the activity made the player reload from the
    // store, it would be lost.
    Player().SetTotalJumpsAllTime(3);
    AddActivity(0, NOW);
    EXPECT_EQ(Player().TotalJumpsAllTime(), 3);
    EXPECT_EQ(Player().GetUser()->ActivityData.size(), 1);

    // The temporary user is given no slot, and an activity for slot 0 must not be taken for one of
    // its own.
    Player().SetUser(std::make_shared<UserData>(UserData{.IsTempUser = true}));
    AddActivity(0, NOW);
    EXPECT_TRUE(Player().IsTempUser());
    EXPECT_TRUE(Player().GetUser()->ActivityData.empty());
}

TEST_F(Requests, DeletingAllDeletesTheProfilesAndNothingElse) {
    Start({.users = Sample::SixPlayers(NOW), .parent = Sample::Parent(), .teacher = Sample::Teacher()});
    Play(0);
    AddActivity(0, NOW);
    Link(0, "CLASS");
    const ParentDataModel before = *Stored().parent;
    SendNotification(DATA_MANAGER_DELETE_ALL_USER_DATA);
    // The deleted profile was in play until now. Saving it must not bring it back, and the whole
    // "Users" key has to be gone from the file.
    Player().Save();

    EXPECT_THAT(StoreText(), testing::Not(testing::HasSubstr("\"Users\"")));
    const ParentDataModel after = *Stored().parent;
    EXPECT_EQ(after.Passcode, Sample::PASSCODE);
    EXPECT_EQ(after.ChildData[0].UserId, before.ChildData[0].UserId);
    EXPECT_THAT(after.ChildData[0].Groups, ElementsAre("CLASS"));
    EXPECT_EQ(after.ChildData[0].CachedActivities.size(), 1);
    EXPECT_EQ(Stored().teacher->Groups.size(), 3);

    // With no profiles there is nothing to delete, and the file is not written.
    const auto written = std::filesystem::last_write_time(Folder() / StoreFile::NAME);
    // The file is dated back an hour, so that a write shows even if it comes too soon after the
    // last one for the clock to tell them apart.
    std::filesystem::last_write_time(Folder() / StoreFile::NAME, written - std::chrono::hours(1));
    SendNotification(DATA_MANAGER_DELETE_ALL_USER_DATA);
    EXPECT_EQ(std::filesystem::last_write_time(Folder() / StoreFile::NAME), written - std::chrono::hours(1));
}

// The results screen saves a game's progress before it levels a skill up.
TEST_F(Requests, AProfileSavedBeforeItsLevelUpIsLevelledUpOnLoadAndOnImport) {
    const UserDataPtr saved = Sample::NewPlayer(0);
    saved->SpeedLevel = 2;
    saved->SpeedProgress = 130;
    saved->StrengthLevel = 7;
    saved->StrengthProgress = 250;
    saved->UnlockedCelebrationsList = {3, 13};
    Start({.users = {saved, Sample::NewPlayer(1)}, .parent = Sample::Parent()});
    const auto levelledUp = [](const UserData& pUser) {
        // 130 points at level 2 pay 100 for level 3 and leave 30; 250 at level 7 pay 175 for level
        // 8 and leave 75.
        EXPECT_EQ(pUser.SpeedLevel, 3);
        EXPECT_EQ(pUser.SpeedProgress, 30);
        EXPECT_EQ(pUser.StrengthLevel, 8);
        EXPECT_EQ(pUser.StrengthProgress, 75);
        // Level 3 brings a new dance, as it does on the results screen; level 8 does not.
        EXPECT_EQ(pUser.UnlockedCelebrationsList->size(), 3);
    };
    levelledUp(*DataManager::Instance().LoadUsers().at(0));

    const std::string transfer = DataManager::Instance().GetExportData();
    // With the profiles deleted, those found afterwards can have come from the transfer alone.
    SendNotification(DATA_MANAGER_DELETE_ALL_USER_DATA);
    ASSERT_TRUE(DataManager::Instance().SetImportData(transfer));
    ASSERT_EQ(Stored().users.size(), 2);
    // The same figures as after the load mean that the level-up is neither missed nor applied a
    // second time on the way through a transfer.
    levelledUp(*Stored().users.at(0));
}

TEST_F(Requests, ATransferCarriesTheProfilesAndNothingElse) {
    Start({.users = Sample::SixPlayers(NOW), .parent = Sample::Parent(), .teacher = Sample::Teacher()});
    const std::string before = StoreText();
    const std::string transfer = DataManager::Instance().GetExportData();
    EXPECT_THAT(transfer, testing::StartsWith("7E7B22"));
    // The transfer is hexadecimal text and has to be turned back into bytes first; in the digits
    // themselves the word could not be found, and the check would prove nothing.
    EXPECT_FALSE(QByteArray::fromHex(transfer.c_str()).contains("Passcode"));

    // Half a transfer is refused as a whole, and the store keeps its text to the byte.
    EXPECT_FALSE(DataManager::Instance().SetImportData(transfer.substr(0, transfer.size() / 2)));
    EXPECT_EQ(StoreText(), before);

    SendNotification(DATA_MANAGER_DELETE_ALL_USER_DATA);
    EXPECT_EQ(DataManager::Instance().GetExportData(), "");
    // This profile is in play and in the store when the import comes. The import replaces the
    // profiles instead of merging them, so the current player is dropped and a new export equals
    // the transfer.
    Player().SetUser(Sample::NewPlayer(3));
    Player().Save();
    SendNotification(DATA_MANAGER_SET_IMPORT_DATA, transfer);
    EXPECT_EQ(Player().GetUser(), nullptr);
    EXPECT_EQ(DataManager::Instance().GetExportData(), transfer);
    EXPECT_EQ(Stored().teacher->Groups.size(), 3);
}

} // namespace
} // namespace Quillon::Kinetra
