#pragma once

#include "data/defines.h"
#include "data/team_data.h"

#include <QDateTime>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// The plain records of the store file. Misspelt fields match the keys that stored files use.
namespace Quillon::Kinetra::inline DataModels {

/// Profiles and child records have the slots 0 to MAX_PLAYERS - 1.
inline constexpr int MAX_PLAYERS = 6;
/// A profile keeps this many of its newest activities, and as many assessments.
inline constexpr size_t MAX_HISTORY = 10;

/// A QDateTime that also carries the file's digits below the millisecond, so that saving it again loses none.
struct StoredTime : QDateTime {
    StoredTime() = default;
    StoredTime(const QDateTime& pTime) : QDateTime(pTime) {}

    int extraTicks = 0;
};

/// An instant. It reads back from the file as UTC.
struct FileTime : StoredTime {
    using StoredTime::StoredTime;
};

/// A reading of the local clock, stored without a zone. It starts as the smallest one.
struct ClockTime : StoredTime {
    ClockTime() : StoredTime(QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC)) {}
    ClockTime(const QDateTime& pTime) : StoredTime(pTime) {}
};

struct ChildActivityDataModel {
    FileTime activityCompletedTime;
    int timeInSeconds = 0;
    Defines::Workouts workout{};
};

struct FitnessAssessmentDataModel {
    FileTime assessmentCompletedTime;
    std::string name;
    std::string gender; ///< Not stored here: it goes to the child record.
    FileTime birthday;  ///< Midnight UTC of the date.
    int heightInInches = 0;
    int weigthInLbs = 0;
    int numberOfPushups = 0;
    int secondsInPlank = 0;
    int verticalJumpHeightInInches = 0;
    int question1Answer = 0;
    int question2Answer = 0;
    int question3Answer = 0;
};

/// One player's profile.
struct UserData {
    int Index = 0;
    bool IsTempUser = false; ///< A group player, who is never saved.
    std::string Nickname;
    std::string TeamAbbreviation;
    TeamDataPtr Team; ///< Not stored: found from the abbreviation when profiles load.
    std::string Gender;
    std::string Outfit; ///< Empty until the avatar is created.
    std::string SkinTone;
    std::string HairColor;
    bool HasSeenFtux = false;
    bool HasSeenAvatarFtux = false;
    bool IsOfAge = false;
    bool Sound = false; ///< True when muted.
    bool Music = false; ///< True when muted.

    // Ids joined with ':'.
    std::string OwnedOutfitsString;
    std::string NewOutfitsString;
    std::string NewCelebrationsString;
    std::string LootBoxesEarned;

    /// Absent until the first save, which grants the starting celebrations.
    std::optional<std::vector<int>> UnlockedCelebrationsList;
    int CurrentSelectedCelebration = 0;
    int CurrentSelectedBackground = 0;

    // Game 1 is the catching game, 2 is red light green light, 3 is the runner.
    int Game1 = 0;
    int Game2 = 0;
    int Game3 = 0;
    int Game1Shown = 0;
    int Game2Shown = 0;
    int Game3Shown = 0;
    int HighScoreGame1 = 0;
    int HighScoreGame2 = 0;
    int HighScoreGame3 = 0;
    int ScoreAwarded = 0;
    int ScoreTarget = 0;

    int ScoreTotal = 0;                     ///< Points toward the points bar's current tier.
    int LootTarget = 0;                     ///< That tier.
    int PocketRewardsTimeStamp = 0;         ///< Unix time of the last step reward.
    std::optional<FileTime> MultiplierTime; ///< When double points end.

    int SpeedLevel = 0;
    int SpeedProgress = 0;
    int BalanceLevel = 0;
    int BalanceProgress = 0;
    int StrengthLevel = 0;
    int StrengthProgress = 0;

    int Total_Jumps = 0;
    int Total_Coins = 0;
    int Total_Distance = 0;
    int Total_Steps = 0;
    int Total_TAG_Played = 0;
    int Total_RLGL_Played = 0;
    int Total_Catch_Played = 0;
    int Total_Workouts_Completed = 0;
    int Total_Daily_Workouts_Completed = 0;
    int Total_6Star_Workouts_Completed = 0;
    int Total_Self_Reports_Made = 0;
    int Total_PlayPoints_Earned = 0;
    int Total_Obstacles_Dodged = 0;
    int Total_Balls_Caught = 0;
    int Total_Green_Lights = 0;
    std::optional<std::vector<int>> AchievementsToBeViewed; ///< Absent until the first save.
    bool HasNotificationAvailable = false;

    std::string NextDailyReset;    ///< A short date in the device's locale.
    std::string CompletedWorkouts; ///< Today's workouts, each after a '-': "-3-5".
    Defines::Workouts DailyWorkout{};
    bool ComlpetedDailyWorkout = false;

    // Only the data manager changes these and Nickname; a profile save keeps what is stored. Newest first.
    std::vector<ChildActivityDataModel> ActivityData;
    std::vector<FitnessAssessmentDataModel> AssessmentData;
    Defines::CompoundWorkout ActivityPlan;
    std::optional<FileTime> ActivityPlanLastCompleted;
};

using UserDataPtr = std::shared_ptr<UserData>;
using UserList = std::vector<UserDataPtr>;

// Outbox records wait for the service. Each is known by its guid.

struct CachedActivityData {
    std::string guid;
    std::string id;
    double amount = 0;
    std::string unit; ///< "minutes" or "count".
};

struct CachedAssessmentData {
    std::string guid;
    int weight = 0;
    int height = 0;
    std::vector<CachedActivityData> activities;
    int feelAboutAnswer = 0;
    int timePerDayAnswer = 0;
    int goalPerDayAnswer = 0;
};

struct CachedSessionData {
    std::string guid;
    std::vector<CachedActivityData> CachedActivities;
};

/// The parent's side of the profile whose Index is UserIndex.
struct ChildDataModel {
    std::string UserId; ///< The child's id on the service.
    int UserIndex = 0;
    std::string Birthdate;
    std::string Gender;
    std::string Nickname;
    ClockTime NotificationLastShown; ///< The last assessment, or the last reminder of one.
    std::vector<CachedActivityData> CachedActivities;
    std::vector<CachedAssessmentData> CachedAssessments;
    std::vector<std::string> Groups;
    /// For each code in Groups, the Unix time of the newest activity taken over; 0 when none yet.
    std::map<std::string, int64_t> GroupsUpdated;
};

struct ParentDataModel {
    bool Initialized = false; ///< A parent has registered.
    std::string ParentEmail;
    std::string Zipcode;
    std::string Passcode; ///< As typed. Never log it or send it anywhere.
    std::vector<ChildDataModel> ChildData;
};

struct TeacherGroupDataModel {
    std::string Name;
    std::string Code; ///< The group's id on the service, and its link code.
    Defines::QuickplaySchoolLevel SchoolLevel{};
    std::vector<CachedActivityData> CachedActivities;
    std::vector<CachedSessionData> CachedSessions;
    bool Updated = false; ///< The name or level has yet to reach the service.
};

struct TeacherDataModel {
    std::vector<TeacherGroupDataModel> Groups;
    std::vector<std::string> GroupsToDelete;
};

using ParentDataModelPtr = std::shared_ptr<ParentDataModel>;
using TeacherDataModelPtr = std::shared_ptr<TeacherDataModel>;

} // namespace Quillon::Kinetra::inline DataModels
