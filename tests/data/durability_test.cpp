/*
 * Makes saving and loading go wrong in many ways and checks that no progress is lost beyond what
 * is really damaged. FullDisk and FailingDisk spoil the disk for the block they are declared in,
 * and the expected error is announced before it happens. Damage tests quit the engine, write the
 * file by hand and restart, so that the ordinary loading code meets it. The Durability tests use
 * the data layer alone, while the ChildSaves tests run the whole app to see its popups.
 */
#include "data/data_fixture.h"
#include "support/failing_disk.h"
#include "support/full_disk.h"

#include <sqlite3.h>

#include <fstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace Quillon::Kinetra {
namespace {

using Durability = DataFixture;
namespace fs = std::filesystem;

TEST_F(Durability, AProcessKilledWhileSavingLeavesTheOldStateOrTheNew) {
    // The two states hold different records, so a file mixed from both, or cut short, matches
    // neither text.
    StoreDocument states[2];
    states[0].Put(Sample::SixPlayers(NOW));
    states[1].Put(Sample::Teacher(40));
    StoreFile file(Folder());
    ASSERT_TRUE(file.Write(states[0]));

    // The fixed seed gives the same series of delays on each run.
    std::mt19937 random(1);
    for (int round = 0; round < 40; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // Only the child process saves: in the parent the condition is false from the start. The
        // child has no way out of the loop but the signal.
        for (int save = 0; child == 0; ++save)
            file.Write(states[save % 2]);
        // Between 0 and 7,999 µs, so that the kill lands at different stages of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 8000));
        kill(child, SIGKILL);
        // Waits until the child is really gone, so that nothing writes while the file is read. It
        // also clears the ended process away.
        waitpid(child, nullptr, 0);
        ASSERT_THAT(StoreText(), testing::AnyOf(states[0].Text(), states[1].Text()));
    }
    // The store must be readable and writable by its owner and closed to everybody else, however
    // often it has been replaced.
    EXPECT_EQ(fs::status(Folder() / StoreFile::NAME).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Durability, AFullDiskLosesNothing) {
    Start({.users = Sample::SixPlayers(NOW), .parent = Sample::Parent()});
    Play(1);
    const std::string before = StoreText();
    const std::string transfer = DataManager::Instance().GetExportData();
    Rig().ExpectError("could not be saved");
    {
        const FullDisk fullDisk;
        AddActivity(1, NOW);
        // This changes memory alone. The save after the block must bring the 500 to the file,
        // which also shows that the failed delete did not take the current player away.
        Player().SetTotalCoinsAllTime(500);
        SendNotification(Notifications::DATA_MANAGER_DELETE_ALL_USER_DATA);
        EXPECT_FALSE(DataManager::Instance().SetImportData(transfer));
    }
    EXPECT_EQ(StoreText(), before);

    Player().Save();
    EXPECT_EQ(Stored().users.at(1)->Total_Coins, 500);
}

TEST(ChildSaves, OneThatFailsIsToldOnceAndKeptForTheNextSaveThatWorks) {
    App app({.users = {Sample::NewPlayer(0), Sample::NewPlayer(1)}});
    app.Become(0);
    app.ExpectError("could not be saved");
    {
        const FullDisk fullDisk;
        app.Player().SetTotalCoinsAllTime(500);
        // Two saves fail here, and the popup may come for the first alone. The second after "Okay"
        // gives another one time to appear.
        app.Player().Save();
        app.Player().SetOutfit("Knight");
        app.Player().Save();
        app.WaitForPopup(PopupName::PopupModal);
        EXPECT_TRUE(app.Shows("too full"));
        EXPECT_TRUE(app.Shows("ask a grown-up"));
        app.Press("Okay");
        app.Advance(1);
        EXPECT_EQ(app.TopPopup(), PopupName::NONE) << "told once";
        // The file still has the old value, while LoadUsers below already answers 500: what could
        // not be saved is held in memory and laid over what the file says.
        EXPECT_EQ(app.Stored().users[0]->Total_Coins, 0);
        // Another player is chosen, and the first one's progress is still there to choose again.
        app.Player().SetUser(DataManager::Instance().LoadUsers().at(1));
        EXPECT_EQ(DataManager::Instance().LoadUsers().at(0)->Total_Coins, 500);
    }
    // The next save that works, of anything, takes it along.
    SendNotification(Notifications::DATA_MANAGER_ADD_CHILD_ACTIVITY,
                     DataManager::AddActivityBody{1, {App::StartTime(), 60, Defines::Workouts::Squats}});
    const auto stored = app.Stored().users;
    EXPECT_EQ(stored[0]->Total_Coins, 500);
    EXPECT_EQ(stored[0]->Outfit, "Knight");
    EXPECT_EQ(stored[1]->ActivityData.size(), 1);
}

// Reads the file itself and does not go through Files, so it shows what was written and not what
// the app still holds. A file that cannot be opened gives an empty text.
std::string OnTheDisk(const std::filesystem::path& pFile) {
    std::ifstream file(pFile);
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST(ChildSaves, OneThatDoesNotReachTheDiskIsToldForItselfReadBackAndNeverLandsOlderDataLater) {
    App app({.users = {Sample::NewPlayer(0), Sample::NewPlayer(1)}});
    app.Become(0);
    app.ExpectError("A file did not reach the disk and is kept to be written again");
    {
        // The flushes of the start are done first, so that the one that fails is the save's.
        Files::Settle();
        // One flush fails with EIO and later ones work, so the save that follows can succeed.
        const FailingDisk failing(FailingDisk::Call::Flush, EIO, 1);
        app.Player().SetTotalCoinsAllTime(500);
        app.Player().Save();
        app.WaitForPopup(PopupName::PopupModal);
    }
    EXPECT_TRUE(app.Shows("would not let the app save"));
    EXPECT_TRUE(app.Shows("ask a grown-up"));
    app.Press("Okay");
    // The save that failed must be visible to a load at once, or the next save would be built from
    // older data and undo it.
    EXPECT_EQ(DataManager::Instance().LoadUsers().at(0)->Total_Coins, 500);

    // The next save, of another player, says nothing of it and is built from what is read back.
    SendNotification(Notifications::DATA_MANAGER_ADD_CHILD_ACTIVITY,
                     DataManager::AddActivityBody{1, {App::StartTime(), 60, Defines::Workouts::Squats}});
    app.Advance(1);
    EXPECT_EQ(app.TopPopup(), PopupName::NONE);
    // Quitting first gives the app the chance to write what it still holds; the file is then read
    // without its help.
    app.Quit();
    const StoreDocument stored = StoreDocument::Parse(OnTheDisk(app.DataFolder() / StoreFile::NAME));
    EXPECT_EQ(stored.Users().at(0)->Total_Coins, 500);
    EXPECT_EQ(stored.Users().at(1)->ActivityData.size(), 1);
}

TEST(ChildSaves, OneThatTheDeviceRefusesIsToldAsSuchAndSavedWithinHalfAMinuteOrAsTheAppCloses) {
    App app({.users = {Sample::NewPlayer(0)}});
    app.Become(0);
    app.ExpectError("could not be saved");
    {
        // EPERM stands for a device that refuses, which has a message of its own and must not be
        // told as a full disk.
        const FailingDisk refusing(FailingDisk::Call::Rename, EPERM, FailingDisk::ALWAYS);
        app.Player().SetTotalCoinsAllTime(500);
        app.Player().Save();
        app.WaitForPopup(PopupName::PopupModal);
        EXPECT_TRUE(app.Shows("would not let the app save"));
        EXPECT_FALSE(app.Shows("too full"));
        app.Press("Okay");
        // Longer than the half minute in which a save is tried again, so a retry is refused in
        // this time as well. It must not raise another popup.
        app.Advance(40);
        EXPECT_EQ(app.Stored().users[0]->Total_Coins, 0);
        EXPECT_EQ(app.TopPopup(), PopupName::NONE) << "told once";
    }
    // Just over half a minute with the disk working again: the retry saves the coins with no new
    // request from the player.
    app.Advance(31);
    EXPECT_EQ(app.Stored().users[0]->Total_Coins, 500);

    // Refused again after a save worked, it is told again; the device lets go before the app closes.
    {
        const FailingDisk refusing(FailingDisk::Call::Rename, EPERM, FailingDisk::ALWAYS);
        app.Player().SetOutfit("Knight");
        app.Player().Save();
        app.WaitForPopup(PopupName::PopupModal);
        app.Press("Okay");
    }
    // No time passes between the end of the refusal and this call, so it is the closing that saves
    // the outfit, not the timed retry.
    app.Quit();
    EXPECT_EQ(StoreDocument::Parse(OnTheDisk(app.DataFolder() / StoreFile::NAME)).Users().at(0)->Outfit, "Knight");
}

TEST_F(Durability, ADamagedStoreIsKeptAsideAndLosesOnlyWhatIsDamaged) {
    Sample::Seed(Folder(),
                 {.users = Sample::SixPlayers(NOW), .parent = Sample::Parent(), .teacher = Sample::Teacher()});
    const std::string sound = StoreText();
    // Changes the first place where the part occurs and keeps the JSON well formed:
    // "Zipcode":"00000" becomes "Zipcode":7,"Was":"00000", a number where a text belongs. A part
    // that does not occur makes replace throw.
    const auto damaged = [&](std::string_view pPart, std::string_view pBy) {
        std::string text = sound;
        return text.replace(text.find(pPart), pPart.size(), pBy);
    };
    // Each case gives the file's text, then what must be left: the number of profiles, whether the
    // parent is registered, and the number of groups. A bad profile or group costs itself alone (5
    // of 6, 2 of 3), a bad child record leaves the registration, and a bad field of the parent
    // costs the registration but not the profiles.
    const struct {
        std::string text;
        size_t users;
        bool registered;
        size_t groups;
    } cases[] = {{"", 0, false, 0},
                 {"\xFF\xFE not JSON", 0, false, 0},
                 {sound.substr(0, sound.size() - 20), 6, true, 3},
                 {damaged("\"Index\":0", "\"Index\":[]"), 5, true, 3},
                 {damaged("\"UserIndex\":2", "\"UserIndex\":\"2\""), 6, true, 3},
                 {damaged("\"Zipcode\":\"", "\"Zipcode\":7,\"Was\":\""), 6, false, 3},
                 {damaged("\"Name\":\"", "\"Name\":7,\"Was\":\""), 6, true, 2}};

    int number = 0;
    for (const auto& [text, users, registered, groups] : cases) {
        SCOPED_TRACE(number);
        // The engine is stopped before the file is replaced, so that nothing it still has to write
        // lands on top of the damage.
        Rig().Quit();
        std::ofstream(Folder() / StoreFile::NAME) << text;
        Rig().ExpectError("damaged");
        Rig().Restart();
        EXPECT_EQ(Stored().users.size(), users);
        EXPECT_EQ(Parent().Initialized, registered);
        EXPECT_EQ(Parent().ChildData.size(), 6);
        EXPECT_EQ(Teacher().TeacherData()->Groups.size(), groups);
        // Numbers go up by one with each damaged load, so an earlier copy is not overwritten by a
        // later one.
        const std::filesystem::path aside = Folder() / fmt::format("store.damaged-{}.json", ++number);
        EXPECT_EQ(Files::Read(aside), text);
        EXPECT_EQ(DataManager::Instance().TakeDamagedCopy(), aside);
        // The damage is logged, but no line of the log may quote the passcode.
        EXPECT_FALSE(Logged(Sample::PASSCODE));
    }
}

TEST_F(Durability, AStoreCutOffKeepsWhatEndsBeforeTheCut) {
    ParentDataModel parent = Sample::Parent();
    parent.ChildData[0].UserId = "first-child";
    parent.ChildData[0].Groups = {"CLASS1"};
    parent.ChildData[1].UserId = "second-child";
    Sample::Seed(Folder(), {.users = Sample::SixPlayers(NOW), .parent = parent, .teacher = Sample::Teacher()});
    const std::string sound = StoreText();
    // Cuts in the middle of the part: "Index":2 has 9 characters, of which the first 4 stay, so
    // the text ends in the middle of the key.
    const auto cutInside = [&](std::string_view pPart) {
        return sound.substr(0, sound.find(pPart) + pPart.size() / 2);
    };
    // The profiles stand before the parent record in the file. A cut in the second child record
    // therefore spares six profiles, the passcode and the first child; a cut in the third profile
    // leaves two profiles and nothing of the parent.
    const struct {
        std::string where;
        std::string text;
        size_t users;
        bool registered;
        std::string firstChild;
    } cases[] = {
        {"in the second child record", cutInside(R"("UserId":"second-child")"), 6, true, "first-child"},
        {"in the third profile", cutInside(R"("Index":2)"), 2, false, ""},
    };
    int number = 0;
    for (const auto& [where, text, users, registered, firstChild] : cases) {
        SCOPED_TRACE(where);
        Rig().Quit();
        std::ofstream(Folder() / StoreFile::NAME) << text;
        Rig().ExpectError("damaged");
        Rig().Restart();
        const UserList loaded = DataManager::Instance().LoadUsers();
        ASSERT_EQ(loaded.size(), users);
        // The profiles that remain are those from the front of the file: with two left, the last
        // has index 1.
        EXPECT_EQ(loaded.back()->Index, static_cast<int>(users) - 1);
        EXPECT_EQ(Parent().Initialized, registered);
        EXPECT_EQ(Parent().Passcode, registered ? Sample::PASSCODE : "");
        // Records lost to the cut are replaced by blank ones, so there is still one for each of
        // the six slots.
        ASSERT_EQ(Parent().ChildData.size(), 6);
        EXPECT_EQ(Parent().ChildData[0].UserId, firstChild);
        EXPECT_EQ(Parent().ChildData[0].Groups.size(), registered ? 1 : 0);
        EXPECT_EQ(Parent().ChildData[1].UserId, "") << "the record that the cut runs through";
        EXPECT_EQ(Files::Read(Folder() / fmt::format("store.damaged-{}.json", ++number)), text);
        EXPECT_TRUE(DataManager::Instance().TakeDamagedCopy());
    }
}

TEST_F(Durability, ValuesThatNoScreenCanShowAreMendedOnLoad) {
    const UserDataPtr user = Sample::NewPlayer();
    user->Gender = "";
    user->TeamAbbreviation = "ott";
    user->CurrentSelectedCelebration = 99;
    // Outfit numbers are separated by colons. "x" is no number and 999 no outfit that exists, so 0
    // and 7 remain.
    user->OwnedOutfitsString = "0:x:999:7";
    Start({.users = {user}});
    Play(0);
    EXPECT_EQ(Player().Gender(), "Girl");
    EXPECT_EQ(Player().Team(), nullptr);
    EXPECT_EQ(Player().CurrentSelectedCelebration(), 0);
    EXPECT_THAT(Player().GetPlayerOwnedOutfits(), testing::ElementsAre(0, 7));
}

TEST_F(Durability, ProfilesThatNoSlotHoldsAreLeftOutOnLoadAndTheFileIsKeptAside) {
    UserList users;
    // Slots run from 0 to 5, so 7 and -1 are left out, and of the two profiles for slot 2 the
    // first one stays. That leaves slots 2 and 5.
    for (const int slot : {7, 2, 2, -1, 5}) {
        users.push_back(Sample::NewPlayer());
        users.back()->Index = slot;
    }
    users[1]->Nickname = "First";
    // Announced before Start, because the restart in there is what meets the bad slots.
    Rig().ExpectError("damaged");
    Start({.users = users});
    const UserList loaded = DataManager::Instance().LoadUsers();
    ASSERT_EQ(loaded.size(), 2);
    EXPECT_EQ(loaded[0]->Nickname, "First");
    EXPECT_EQ(loaded[1]->Index, 5);
    // The file as it was is kept, with all five.
    const auto kept = Files::Read(Folder() / "store.damaged-1.json");
    ASSERT_TRUE(kept);
    EXPECT_EQ(StoreDocument::Parse(*kept).Users().size(), 5);
}

TEST_F(Durability, TheTeamDatabaseIsCopiedAgainUnlessItIsCurrent) {
    const fs::path path = Folder() / TeamDatabase::NAME;
    // Changes the copied database with SQLite directly, restarts so that the app looks at the file
    // again, and returns how many teams it then has.
    const auto teamsAfter = [&](const char* pSql) {
        sqlite3* database = nullptr;
        sqlite3_open(path.c_str(), &database);
        sqlite3_exec(database, pSql, nullptr, nullptr, nullptr);
        sqlite3_close(database);
        Rig().Restart();
        return DataManager::Instance().GetCachedTeams().size();
    };
    Start();
    // Version 5 passes as current, so the file stays and its one remaining row is what the app
    // gets. Version 3, or no version at all, has the file copied again with its 20 teams.
    EXPECT_EQ(teamsAfter("DELETE FROM TeamData WHERE rowid > 1; UPDATE DatabaseData SET Version = 5"), 1);
    EXPECT_EQ(teamsAfter("UPDATE DatabaseData SET Version = 3"), 20);
    EXPECT_EQ(teamsAfter("DELETE FROM TeamData; DELETE FROM DatabaseData"), 20);
    std::ofstream(path) << "no database at all, but long enough to be taken for one";
    EXPECT_EQ(teamsAfter(""), 20);
}

} // namespace
} // namespace Quillon::Kinetra
