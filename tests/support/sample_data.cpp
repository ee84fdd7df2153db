/*
 * Builds player, parent and teacher records from fixed tables and arithmetic, so the same
 * arguments give the same sample values. FullPlayer extends NewPlayer and adds histories counted
 * back from the time it is given. Seed turns such records into the store file and Stored reads
 * that file back, so a test can set up the data before the app starts and look at it afterwards.
 */
#include "support/sample_data.h"

#include "data/id_list.h"
#include "data/store/edits.h"
#include "data/store/store_file.h"
#include "engine/io/files.h"
#include "frame/constants.h"

#include <fmt/format.h>

#include <fstream>

namespace Quillon::Kinetra::Sample {
namespace {

using Defines::Workouts;

struct Look {
    const char* nickname;
    const char* gender;
    const char* team;
    int outfit, skin, hair;
};

// The player index picks the row, and nothing checks its range. The three numbers are themselves
// indexes, into Defines::Outfits, SkinColors and HairColors.
constexpr Look LOOKS[MAX_PLAYERS] = {
    {"Zoë", "Girl", "OTT", 39, 2, 5}, {"Mateo", "Boy", "FOX", 23, 5, 6}, {"Amélie", "Girl", "FLA", 46, 0, 2},
    {"Kofi", "Boy", "BEE", 8, 6, 6},  {"Søren", "Boy", "OWL", 17, 1, 0}, {"Priya", "Girl", "FRG", 21, 4, 6},
};

// Appends entries from newest to oldest, up to MAX_HISTORY of each kind. Everything derives from
// the age and the player's index, so players differ from one another yet stay the same from run to
// run.
void FillHistories(UserData& pUser, const QDateTime& pNow) {
    constexpr int HOUR = 3600;
    for (int age = 0; age < static_cast<int>(MAX_HISTORY); ++age) {
        // For player 1 at age 3, mix is 7: the activity lies 34 hours back, its amount is 25 + 259
        // % 110 = 64, and the remainder by MAX keeps the workout below MAX.
        const int mix = age * 2 + pUser.Index;
        pUser.ActivityData.push_back({pNow.addSecs(-HOUR * (1 + age * 11)), 25 + mix * 37 % 110,
                                      static_cast<Workouts>(mix % static_cast<int>(Workouts::MAX))});
        // Results shrink with age, so the player seems to improve over time. For player 1 at age
        // 2, mix is 5 and the plank lasts 75 - 12 + 8 = 71 seconds. The birth month is 3 plus the
        // index, which stays a valid month for indexes 0 to 5.
        pUser.AssessmentData.push_back({
            .assessmentCompletedTime = pNow.addDays(-3).addMonths(-age * 2),
            .name = pUser.Nickname,
            .birthday = QDateTime(QDate(pNow.date().year() - 9, 3 + pUser.Index, 7), QTime(0, 0), Qt::UTC),
            .heightInInches = 54 - age / 2,
            .weigthInLbs = 70 - age,
            .numberOfPushups = 16 - age + mix % 3,
            .secondsInPlank = 75 - age * 6 + mix % 3 * 4,
            .verticalJumpHeightInInches = 14 - age + mix % 3,
            .question1Answer = 2,
            .question2Answer = 1,
            .question3Answer = 2,
        });
    }
}

} // namespace

// Leaves the nickname, scores and histories untouched; FullPlayer fills those in.
UserDataPtr NewPlayer(int pIndex) {
    const Look& look = LOOKS[pIndex];
    auto user = std::make_shared<UserData>();
    user->Index = pIndex;
    user->TeamAbbreviation = look.team;
    user->Gender = look.gender;
    user->Outfit = "Kinetra";
    user->SkinTone = Defines::SkinColors[look.skin].ToHex();
    user->HairColor = Defines::HairColors[look.hair].ToHex();
    user->HasSeenFtux = user->HasSeenAvatarFtux = true;
    user->UnlockedCelebrationsList = Constants::DEFAULT_CELEBRATIONS;
    user->CurrentSelectedCelebration = Constants::DEFAULT_CELEBRATIONS.front();
    user->AchievementsToBeViewed.emplace();
    return user;
}

UserDataPtr FullPlayer(int pIndex, const QDateTime& pNow) {
    const UserDataPtr user = NewPlayer(pIndex);
    user->Nickname = LOOKS[pIndex].nickname;
    user->Outfit = Defines::Outfits[LOOKS[pIndex].outfit];
    // The first six numbers after the defaults are the outfits in LOOKS, so each player owns what
    // they wear. An outfit changed there must be changed here too.
    user->OwnedOutfitsString = IdList::Join(Constants::DEFAULT_OUTFITS) + ":39:23:46:8:17:21:6:12:25:29:43:50";
    user->UnlockedCelebrationsList = {3, 13, 0, 2, 7, 9, 12};
    user->Game1 = user->Game2 = user->Game3 = Constants::CHALLENGE_DIFFICULTY;
    user->Game1Shown = user->Game2Shown = user->Game3Shown = Constants::CHALLENGE_DIFFICULTY;
    user->HighScoreGame1 = 840;
    user->HighScoreGame2 = 620;
    user->HighScoreGame3 = 1450;
    user->LootTarget = 2;
    user->ScoreTotal = 4200;
    user->SpeedLevel = 3;
    user->SpeedProgress = 65;
    user->BalanceLevel = 2;
    user->BalanceProgress = 30;
    user->StrengthLevel = 4;
    user->StrengthProgress = 85;
    user->Total_Jumps = 112;
    user->Total_Coins = 64;
    user->Total_Distance = 5600;
    user->Total_Steps = 3400;
    user->Total_TAG_Played = 12;
    user->Total_RLGL_Played = 6;
    user->Total_Catch_Played = 3;
    user->Total_Workouts_Completed = 23;
    user->Total_Daily_Workouts_Completed = 4;
    user->Total_6Star_Workouts_Completed = 2;
    user->Total_Self_Reports_Made = 1;
    user->Total_PlayPoints_Earned = 16500;
    user->Total_Obstacles_Dodged = 58;
    user->Total_Balls_Caught = 9;
    user->Total_Green_Lights = 27;
    user->ActivityPlan = {{Workouts::JumpingJacks, Workouts::Squats, Workouts::ArmLifts}, 180};
    // Needs Index and Nickname to be set already, since the entries are made from both.
    FillHistories(*user, pNow);
    return user;
}

UserList SixPlayers(const QDateTime& pNow) {
    UserList users;
    for (int slot = 0; slot < MAX_PLAYERS; ++slot)
        users.push_back(FullPlayer(slot, pNow));
    return users;
}

ParentDataModel Parent(const QDateTime& pLastReminder) {
    ParentDataModel parent{true, "parent@example.org", ZIPCODE, PASSCODE, {}};
    // Comes before the loop below, which can stamp only the children that are in ChildData by
    // then.
    Edits::CompleteChildren(parent);
    // A default QDateTime is invalid, so without an argument the children's reminder times are
    // left alone.
    if (pLastReminder.isValid()) {
        for (ChildDataModel& child : parent.ChildData)
            child.NotificationLastShown = pLastReminder;
    }
    return parent;
}

TeacherDataModel Teacher(int pGroupCount) {
    constexpr const char* NAMES[] = {"Room 12 Rockets", "Tuesday Gym Club", "Grade 7 Comets"};
    TeacherDataModel teacher;
    for (int index = 0; index < pGroupCount; ++index) {
        // Names beyond the table are numbered: index 3 gives "Class 4" with the code K7PQ04 and
        // level 1 + 3 / 2 % 4 = 2. Levels run 1, 1, 2, 2 and so on up to 4, 4, then start again at
        // 1.
        teacher.Groups.push_back({.Name = index < std::ssize(NAMES) ? NAMES[index] : fmt::format("Class {}", index + 1),
                                  .Code = fmt::format("K7PQ{:02}", index + 1),
                                  .SchoolLevel = static_cast<Defines::QuickplaySchoolLevel>(1 + index / 2 % 4)});
    }
    return teacher;
}

// Replaces a store file that is already there rather than merging with it. Parts that are absent
// or empty are not put into the document.
void Seed(const std::filesystem::path& pDataFolder, const Store& pStore) {
    StoreDocument document;
    if (pStore.teacher)
        document.Put(*pStore.teacher);
    if (pStore.parent)
        document.Put(*pStore.parent);
    if (!pStore.users.empty())
        document.Put(pStore.users);
    // An output stream does not create missing folders, so this has to come first.
    std::filesystem::create_directories(pDataFolder);
    std::ofstream(pDataFolder / StoreFile::NAME) << document.Text();
}

Store Stored(const std::filesystem::path& pDataFolder) {
    // If the read yields no value, an empty object is parsed instead, while damaged text throws
    // below, so a test cannot mistake a broken store for an empty one.
    const StoreDocument document = StoreDocument::Parse(Files::Read(pDataFolder / StoreFile::NAME).value_or("{}"));
    if (!document.IsWhole())
        throw std::runtime_error("the store file is broken");
    Store store{.users = document.Users()};
    // Asking Has first keeps a record that was never stored apart from one that holds only
    // defaults.
    if (document.Has(StoreDocument::PARENT_DATA))
        store.parent = document.ParentData();
    if (document.Has(StoreDocument::TEACHER_DATA))
        store.teacher = document.TeacherData();
    return store;
}

} // namespace Quillon::Kinetra::Sample
