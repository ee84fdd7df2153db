#pragma once

#include "data/avatar_appearance.h"
#include "data/game_id.h"
#include "data/records.h"
#include "data/skills.h"
#include "engine/core/per_run.h"
#include "engine/io/files.h"
#include "frame/bus/proxy.h"

namespace Quillon::Kinetra {

/// What was muted while nobody was playing. The next player's profile takes it over.
struct NoUserAudio {
    static inline PerRun<bool> s_MusicMuted;
    static inline PerRun<bool> s_SoundMuted;
};

/// How a profile looks, with defaults for what has not been chosen yet.
AvatarAppearance AppearanceOf(const UserData& pUser);
bool CompletedPlanToday(const UserData& pUser);

/// The active player. Setters change memory only, and Save stores the profile. With no player, reads give zero or
/// empty and writes do nothing.
class UserProxy final : public Proxy {
public:
    /// Tells the child that what they earned is not saved yet, and why, once until a save works again. Not in the
    /// middle of a game, where a popup would leave the child without controls: the results save again.
    void TellOfFailedSave(const Files::WriteResult& pFailure);

    using Achievements = Defines::Achievements;

    /// Set while the player selection is used for group play.
    bool TempUser = false;

    /// Null leaves no player. Clears TempUser.
    void SetUser(UserDataPtr pUserData);
    const UserDataPtr& GetUser() const { return _user; }
    int GetIndex() const { return Get(&UserData::Index); }
    bool IsTempUser() const { return TempUser || Get(&UserData::IsTempUser); }
    void SetTempUser(bool pTemp) { TempUser = pTemp; }
    /// Stores nothing for a temporary profile. A profile that cannot be stored keeps its changes in memory, and the
    /// child hears of it once; the next save that works stores them.
    void Save();

    // Plain values. Sound and Music are true when muted.
    bool HasSeenFtux() const { return Get(&UserData::HasSeenFtux); }
    void SetHasSeenFtux(bool pValue) { Set(&UserData::HasSeenFtux, pValue); }
    bool HasSeenAvatarFtux() const { return Get(&UserData::HasSeenAvatarFtux); }
    void SetHasSeenAvatarFtux(bool pValue) { Set(&UserData::HasSeenAvatarFtux, pValue); }
    bool HasNotificationAvailable() const { return Get(&UserData::HasNotificationAvailable); }
    void SetHasNotificationAvailable(bool pValue) { Set(&UserData::HasNotificationAvailable, pValue); }
    TeamDataPtr Team() const { return Get(&UserData::Team); }
    void SetTeam(const TeamDataPtr& pValue) { Set(&UserData::Team, pValue); }
    std::string Gender() const { return Get(&UserData::Gender); }
    void SetGender(const std::string& pValue) { Set(&UserData::Gender, pValue); }
    std::string Outfit() const { return Get(&UserData::Outfit); }
    void SetOutfit(const std::string& pValue) { Set(&UserData::Outfit, pValue); }
    std::string SkinTone() const { return Get(&UserData::SkinTone); }
    void SetSkinTone(const std::string& pValue) { Set(&UserData::SkinTone, pValue); }
    std::string HairColor() const { return Get(&UserData::HairColor); }
    void SetHairColor(const std::string& pValue) { Set(&UserData::HairColor, pValue); }
    int ScoreTotal() const { return Get(&UserData::ScoreTotal); }
    void SetScoreTotal(int pValue) { Set(&UserData::ScoreTotal, pValue); }
    int LootTarget() const { return Get(&UserData::LootTarget); }
    void SetLootTarget(int pValue) { Set(&UserData::LootTarget, pValue); }
    int ScoreAwarded() const { return Get(&UserData::ScoreAwarded); }
    void SetScoreAwarded(int pValue) { Set(&UserData::ScoreAwarded, pValue); }
    int ScoreTarget() const { return Get(&UserData::ScoreTarget); }
    void SetScoreTarget(int pValue) { Set(&UserData::ScoreTarget, pValue); }
    bool Sound() const { return Get(&UserData::Sound); }
    void SetSound(bool pValue) { Set(&UserData::Sound, pValue); }
    bool Music() const { return Get(&UserData::Music); }
    void SetMusic(bool pValue) { Set(&UserData::Music, pValue); }
    int SpeedLevel() const { return Get(&UserData::SpeedLevel); }
    void SetSpeedLevel(int pValue) { Set(&UserData::SpeedLevel, pValue); }
    int SpeedProgress() const { return Get(&UserData::SpeedProgress); }
    void SetSpeedProgress(int pValue) { Set(&UserData::SpeedProgress, pValue); }
    int BalanceLevel() const { return Get(&UserData::BalanceLevel); }
    void SetBalanceLevel(int pValue) { Set(&UserData::BalanceLevel, pValue); }
    int BalanceProgress() const { return Get(&UserData::BalanceProgress); }
    void SetBalanceProgress(int pValue) { Set(&UserData::BalanceProgress, pValue); }
    int StrengthLevel() const { return Get(&UserData::StrengthLevel); }
    void SetStrengthLevel(int pValue) { Set(&UserData::StrengthLevel, pValue); }
    int StrengthProgress() const { return Get(&UserData::StrengthProgress); }
    void SetStrengthProgress(int pValue) { Set(&UserData::StrengthProgress, pValue); }
    int CurrentSelectedCelebration() const { return Get(&UserData::CurrentSelectedCelebration); }
    void SetCurrentSelectedCelebration(int pValue) { Set(&UserData::CurrentSelectedCelebration, pValue); }
    int CurrentSelectedBackground() const { return Get(&UserData::CurrentSelectedBackground); }
    void SetCurrentSelectedBackground(int pValue) { Set(&UserData::CurrentSelectedBackground, pValue); }
    int PocketRewardsTimeStamp() const { return Get(&UserData::PocketRewardsTimeStamp); }
    void SetPocketRewardsTimeStamp(int pValue) { Set(&UserData::PocketRewardsTimeStamp, pValue); }
    std::string NextDailyReset() const { return Get(&UserData::NextDailyReset); }
    void SetNextDailyReset(const std::string& pValue) { Set(&UserData::NextDailyReset, pValue); }
    std::string CompletedWorkouts() const { return Get(&UserData::CompletedWorkouts); }
    void SetCompletedWorkouts(const std::string& pValue) { Set(&UserData::CompletedWorkouts, pValue); }
    Defines::Workouts DailyWorkout() const { return Get(&UserData::DailyWorkout); }
    void SetDailyWorkout(Defines::Workouts pValue) { Set(&UserData::DailyWorkout, pValue); }
    bool CompletedDailyWorkout() const { return Get(&UserData::ComlpetedDailyWorkout); }
    void SetCompletedDailyWorkout(bool pValue) { Set(&UserData::ComlpetedDailyWorkout, pValue); }
    bool IsOfAge() const { return Get(&UserData::IsOfAge); }
    void SetIsOfAge(bool pValue) { Set(&UserData::IsOfAge, pValue); }

    UserSkills Skills() const;
    AvatarAppearance GetUserAppearance() const;

    // Lifetime counters. A write that earns a new tier queues its announcement and saves at once.
    int TotalJumpsAllTime() const { return GetAchievementScore(Achievements::TotalJumps); }
    void SetTotalJumpsAllTime(int pValue) { SetCounter(Achievements::TotalJumps, pValue); }
    int TotalCoinsAllTime() const { return GetAchievementScore(Achievements::CoinsCollected); }
    void SetTotalCoinsAllTime(int pValue) { SetCounter(Achievements::CoinsCollected, pValue); }
    int TotalDistanceAllTime() const { return GetAchievementScore(Achievements::DistanceRan); }
    void SetTotalDistanceAllTime(int pValue) { SetCounter(Achievements::DistanceRan, pValue); }
    int TotalStepsAllTime() const { return GetAchievementScore(Achievements::StepsTaken); }
    void SetTotalStepsAllTime(int pValue) { SetCounter(Achievements::StepsTaken, pValue); }
    int TotalTAGPlayedAllTime() const { return GetAchievementScore(Achievements::TAGTimesPlayed); }
    void SetTotalTAGPlayedAllTime(int pValue) { SetCounter(Achievements::TAGTimesPlayed, pValue); }
    int TotalRLGLPlayedAllTime() const { return GetAchievementScore(Achievements::RLGLTimesPlayed); }
    void SetTotalRLGLPlayedAllTime(int pValue) { SetCounter(Achievements::RLGLTimesPlayed, pValue); }
    int TotalCatchPlayedAllTime() const { return GetAchievementScore(Achievements::CatchTimesPlayed); }
    void SetTotalCatchPlayedAllTime(int pValue) { SetCounter(Achievements::CatchTimesPlayed, pValue); }
    int TotalWorkoutsCompletedAllTime() const { return GetAchievementScore(Achievements::WorkoutsCompleted); }
    void SetTotalWorkoutsCompletedAllTime(int pValue) { SetCounter(Achievements::WorkoutsCompleted, pValue); }
    int TotalDailyWorkoutsCompletedAllTime() const { return GetAchievementScore(Achievements::DailyWorkoutsCompleted); }
    void SetTotalDailyWorkoutsCompletedAllTime(int pValue) { SetCounter(Achievements::DailyWorkoutsCompleted, pValue); }
    int Total6StarWorkoutsCompletedAllTime() const {
        return GetAchievementScore(Achievements::SixStarWorkoutsCompleted);
    }
    void SetTotal6StarWorkoutsCompletedAllTime(int pValue) {
        SetCounter(Achievements::SixStarWorkoutsCompleted, pValue);
    }
    int TotalSelfReportsMadeAllTime() const { return GetAchievementScore(Achievements::SelfReportingTasksReported); }
    void SetTotalSelfReportsMadeAllTime(int pValue) { SetCounter(Achievements::SelfReportingTasksReported, pValue); }
    int TotalPlayPointsAllTime() const { return GetAchievementScore(Achievements::KINETRAPointsEarned); }
    void SetTotalPlayPointsAllTime(int pValue) { SetCounter(Achievements::KINETRAPointsEarned, pValue); }
    int TotalObstaclesDodgedAllTime() const { return GetAchievementScore(Achievements::ObstaclesDodged); }
    void SetTotalObstaclesDodgedAllTime(int pValue) { SetCounter(Achievements::ObstaclesDodged, pValue); }
    int TotalBallsCaughtAllTime() const { return GetAchievementScore(Achievements::BallsCaught); }
    void SetTotalBallsCaughtAllTime(int pValue) { SetCounter(Achievements::BallsCaught, pValue); }
    int TotalGreenLightsAllTime() const { return GetAchievementScore(Achievements::GreenLights); }
    void SetTotalGreenLightsAllTime(int pValue) { SetCounter(Achievements::GreenLights, pValue); }
    int TotaOutfitsUnlockedAllTime() const;
    int TotalCelebrationsUnlockedAllTime() const;
    /// -1 for a value that is no achievement.
    int GetAchievementScore(Achievements pAchievement) const;
    std::vector<int> AchievementsToBeViewed() const {
        return Get(&UserData::AchievementsToBeViewed).value_or(std::vector<int>());
    }
    void SetAchievementsToBeViewed(std::vector<int> pIds) { Set(&UserData::AchievementsToBeViewed, std::move(pIds)); }

    /// Each owned outfit once. A new profile gets the default ones here.
    std::vector<int> GetPlayerOwnedOutfits() const;
    void UnlockOutfit(int pOutfitId);
    std::vector<int> GetPlayerOwnedCelebrations() const { return UnlockedCelebrationsList(); }
    std::vector<int> UnlockedCelebrationsList() const {
        return Get(&UserData::UnlockedCelebrationsList).value_or(std::vector<int>());
    }
    void UnlockCelebration(int pCelebrationID);
    /// Unlocks every outfit and celebration, and saves.
    void AddAllUnlockables();

    // Unlocked and not yet looked at.
    std::vector<int> GetNewOutfits() const { return GetIds(&UserData::NewOutfitsString); }
    void AddNewOutfits(int pOutfitId) { AddId(&UserData::NewOutfitsString, pOutfitId); }
    void ClearNewOutfits() { Set(&UserData::NewOutfitsString, ""); }
    std::vector<int> GetNewCelebrations() const { return GetIds(&UserData::NewCelebrationsString); }
    void AddNewCelebrations(int pCelebrationId) { AddId(&UserData::NewCelebrationsString, pCelebrationId); }
    void ClearNewCelebrations() { Set(&UserData::NewCelebrationsString, ""); }

    // The outfits that loot boxes have revealed today.
    std::vector<int> GetLootboxesOpened() const { return GetIds(&UserData::LootBoxesEarned); }
    void AddLootBoxOpened(int pOutfitId) { AddId(&UserData::LootBoxesEarned, pOutfitId); }
    void ClearLootboxesOpended() { Set(&UserData::LootBoxesEarned, ""); }

    int GetGameLevel(GameID pGameId) const;
    void SetGameLevel(GameID pGameId, int pLevel);
    /// The level that the lobby last showed as unlocked.
    int GetShownLevel(GameID pGameId) const;
    void SetShownLevel(GameID pGameId, int pLevel);
    int GetGameHighScore(GameID pGameId) const;
    void SetGameHighScore(GameID pGameId, int pHighScore);

    bool IsPointMultiplierActive() const;
    /// Only ever moves the end later.
    void SetMultiplierEndTime(const QDateTime& pEnd);

    Defines::CompoundWorkout ActivityPlan() const { return Get(&UserData::ActivityPlan); }
    bool HasActivityPlan() const { return !ActivityPlan().compoundWorkoutList.empty(); }
    bool CompletedActivityPlan() const { return _user && CompletedPlanToday(*_user); }
    bool HadCompletedAssessment() const { return _user && !_user->AssessmentData.empty(); }

private:
    template <class T>
    T Get(T UserData::*pField) const {
        return _user ? *_user.*pField : T{};
    }
    template <class T>
    void Set(T UserData::*pField, std::type_identity_t<T> pValue) {
        if (_user)
            *_user.*pField = std::move(pValue);
    }

    std::vector<int> GetIds(std::string UserData::*pField) const;
    void AddId(std::string UserData::*pField, int pId);
    void GrantDefaultOutfits() const;
    void SetCounter(Achievements pAchievement, int pValue);
    void CheckAchievementValues(int pCurrentValue, int pNewValue, Achievements pAchievement);

    UserDataPtr _user;
    /// How many saves had worked when the child last heard that saves fail, if they have.
    std::optional<int> _toldOfFailedSave;
};

} // namespace Quillon::Kinetra
