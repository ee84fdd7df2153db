/*
 * Brings loaded profiles back within the limits of the game's tables and counters. Profiles with
 * an unusable or repeated slot are dropped first; each remaining one then passes through the
 * looks, progress and workout steps. These share one Mender, which repairs values in place and
 * remembers whether it altered any. Looks come before progress, so a dance granted for a late
 * level-up joins a list of valid ids.
 */
#include "data/store/profile_check.h"

#include "data/id_list.h"
#include "data/skills.h"
#include "engine/core/log.h"
#include "frame/constants.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace Quillon::Kinetra {
namespace {

/// Far above any real count, and low enough that adding to it cannot overflow.
constexpr int MAX_COUNT = 1'000'000'000;
constexpr int WORKOUT_COUNT = static_cast<int>(Defines::Workouts::MAX);

class Mender {
public:
    bool Changed() const { return _changed; }
    void MarkChanged() { _changed = true; }

    void Clamp(std::initializer_list<int*> pValues, int pMax) {
        for (int* value : pValues) {
            // Tested before the clamp, as nothing would show afterwards.
            _changed |= *value < 0 || *value > pMax;
            *value = std::clamp(*value, 0, pMax);
        }
    }

    template <class T>
    void Index(T& pValue, auto pCount) {
        // An index outside 0 to pCount - 1 falls back to the type's zero value.
        if (!IsIndex(pValue, pCount)) {
            pValue = T{};
            _changed = true;
        }
    }

    template <class T>
    void Indices(std::vector<T>& pValues, auto pCount) {
        // Bad ids are removed, not replaced, so the order and any repeats of the others survive.
        _changed |= std::erase_if(pValues, [&](T pValue) { return !IsIndex(pValue, pCount); }) > 0;
    }

    void Indices(std::string& pText, size_t pCount) {
        std::vector<int> ids = IdList::Parse(pText);
        Indices(ids, pCount);
        std::string text = IdList::Join(ids);
        // Comparing the texts also notices pieces that Parse skipped: with a count of 20, "4:x:99"
        // parses to 4 and 99, loses the 99, and becomes "4".
        _changed |= text != pText;
        pText = std::move(text);
    }

    void EmptyUnless(std::string& pText, bool pValid) {
        // Text that was already empty is not reported as a change.
        if (!pValid && !pText.empty()) {
            pText.clear();
            _changed = true;
        }
    }

    template <class T>
    void History(std::vector<T>& pEntries) {
        if (pEntries.size() > MAX_HISTORY) {
            // Histories run newest first, so the cut takes the oldest.
            pEntries.resize(MAX_HISTORY);
            _changed = true;
        }
    }

private:
    static bool IsIndex(auto pValue, auto pCount) {
        return static_cast<int>(pValue) >= 0 && static_cast<int>(pValue) < static_cast<int>(pCount);
    }

    bool _changed = false;
};

void MendLooks(Mender& pMend, UserData& pUser) {
    const size_t outfits = Defines::Outfits.size(), celebrations = Defines::AvatarCelebrations.size();
    pMend.EmptyUnless(pUser.Gender, pUser.Gender == "Boy" || pUser.Gender == "Girl");
    pMend.EmptyUnless(pUser.Outfit, std::ranges::count(Defines::Outfits, pUser.Outfit) > 0);
    pMend.EmptyUnless(pUser.SkinTone, Color::Parse(pUser.SkinTone).has_value());
    pMend.EmptyUnless(pUser.HairColor, Color::Parse(pUser.HairColor).has_value());
    pMend.Indices(pUser.OwnedOutfitsString, outfits);
    pMend.Indices(pUser.NewOutfitsString, outfits);
    pMend.Indices(pUser.LootBoxesEarned, outfits);
    pMend.Indices(pUser.NewCelebrationsString, celebrations);
    pMend.Index(pUser.CurrentSelectedCelebration, celebrations);
    // An absent list stays absent, so it can still be told from one that was granted and is empty.
    if (pUser.UnlockedCelebrationsList)
        pMend.Indices(*pUser.UnlockedCelebrationsList, celebrations);
    pMend.Index(pUser.CurrentSelectedBackground, Defines::AvatarBackground::MAX);
}

/// Progress of a level or more was saved by the results screen before it levelled the skill up.
void MendSkill(Mender& pMend, UserData& pUser, int& pLevel, int& pProgress) {
    // Clamping first keeps the increment in LevelUp from overflowing, and the level is clamped
    // again after it. Level 4 with progress 130 becomes level 5 with 30 and brings a dance; level
    // 5 becomes 6 and brings none.
    pMend.Clamp({&pLevel, &pProgress}, MAX_COUNT);
    if (!SkillRules::LevelUp(pLevel, pProgress))
        return;
    pMend.MarkChanged();
    pMend.Clamp({&pLevel}, MAX_COUNT);
    if (pLevel > SkillRules::LAST_DANCE_LEVEL)
        return;
    // When there is no list yet, the starting celebrations go in before the dance is chosen, so
    // that none of them is picked as the new one.
    std::vector<int>& owned = pUser.UnlockedCelebrationsList
                                  ? *pUser.UnlockedCelebrationsList
                                  : pUser.UnlockedCelebrationsList.emplace(Constants::DEFAULT_CELEBRATIONS);
    // A player who owns every dance gets the level alone.
    if (const std::optional<int> dance = SkillRules::NewDance(owned))
        owned.push_back(*dance);
}

void MendProgress(Mender& pMend, UserData& pUser) {
    pMend.Clamp({&pUser.Game1, &pUser.Game2, &pUser.Game3, &pUser.Game1Shown, &pUser.Game2Shown, &pUser.Game3Shown},
                Constants::CHALLENGE_DIFFICULTY);
    MendSkill(pMend, pUser, pUser.SpeedLevel, pUser.SpeedProgress);
    MendSkill(pMend, pUser, pUser.BalanceLevel, pUser.BalanceProgress);
    MendSkill(pMend, pUser, pUser.StrengthLevel, pUser.StrengthProgress);
    pMend.Clamp(
        {&pUser.HighScoreGame1, &pUser.HighScoreGame2, &pUser.HighScoreGame3, &pUser.ScoreTotal, &pUser.LootTarget},
        MAX_COUNT);
    pMend.Clamp({&pUser.Total_Jumps, &pUser.Total_Coins, &pUser.Total_Distance, &pUser.Total_Steps,
                 &pUser.Total_TAG_Played, &pUser.Total_RLGL_Played, &pUser.Total_Catch_Played,
                 &pUser.Total_Workouts_Completed, &pUser.Total_Daily_Workouts_Completed,
                 &pUser.Total_6Star_Workouts_Completed, &pUser.Total_Self_Reports_Made, &pUser.Total_PlayPoints_Earned,
                 &pUser.Total_Obstacles_Dodged, &pUser.Total_Balls_Caught, &pUser.Total_Green_Lights},
                MAX_COUNT);
    if (pUser.AchievementsToBeViewed)
        pMend.Indices(*pUser.AchievementsToBeViewed, Defines::Achievements::MAX);
}

void MendWorkouts(Mender& pMend, UserData& pUser) {
    pMend.Index(pUser.DailyWorkout, WORKOUT_COUNT);
    pMend.Indices(pUser.ActivityPlan.compoundWorkoutList, WORKOUT_COUNT);
    pMend.Clamp({&pUser.ActivityPlan.compoundWorkoutLengthSeconds}, MAX_COUNT);
    // Trimming first spares the loops below the entries that are dropped anyway.
    pMend.History(pUser.ActivityData);
    pMend.History(pUser.AssessmentData);
    for (ChildActivityDataModel& activity : pUser.ActivityData) {
        pMend.Index(activity.workout, WORKOUT_COUNT);
        pMend.Clamp({&activity.timeInSeconds}, MAX_COUNT);
    }
    for (FitnessAssessmentDataModel& entry : pUser.AssessmentData)
        pMend.Clamp({&entry.heightInInches, &entry.weigthInLbs, &entry.numberOfPushups, &entry.secondsInPlank,
                     &entry.verticalJumpHeightInInches},
                    MAX_COUNT);
}

} // namespace

bool MendProfile(UserData& pUser) {
    Mender mend;
    MendLooks(mend, pUser);
    MendProgress(mend, pUser);
    MendWorkouts(mend, pUser);
    // Carried progress stays below a full level, so a second run finds no level to add.
    return mend.Changed();
}

size_t DropUnreachable(UserList& pUsers) {
    std::set<int> taken;
    // The insert reports false for a slot already taken, so the first profile in it wins: indexes
    // 2, 7, 2, 0 leave 2 and 0, and the result is 2.
    return std::erase_if(pUsers, [&](const UserDataPtr& pUser) {
        return pUser->Index < 0 || pUser->Index >= MAX_PLAYERS || !taken.insert(pUser->Index).second;
    });
}

void MendLoadedProfiles(UserList& pUsers) {
    if (const size_t dropped = DropUnreachable(pUsers))
        Log::Warning(
            fmt::format("{} stored profiles are outside the six slots or in a taken one, and are left out", dropped));
    for (const UserDataPtr& user : pUsers) {
        MendProfile(*user);
        // Runs after MendProfile, which may just have emptied an unknown gender.
        if (user->Gender.empty())
            user->Gender = "Girl";
    }
}

} // namespace Quillon::Kinetra
