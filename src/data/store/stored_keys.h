/*
 * Ties each field of a stored record to its name in the JSON, through one static Visit for each
 * record type that passes name and field to a visitor, pair by pair. Decode and Put in the store
 * document depend on these lists through Reader and ToJson. The strings are the file format and
 * the fields are only C++: a field can be renamed freely, while a changed string no longer matches
 * the files already written. A specialization has to be declared before the first use that would
 * instantiate it, so code that reads or writes records includes this header first.
 */
#pragma once

#include "data/record_json.h"

/// The keys of every stored record, in the order in which they are written.
namespace Quillon::Kinetra::RecordJson {

// As the record comes in as auto&, the same list accepts a const record and one that can be
// changed. The visitor is called once for each field, so it must stand repeated calls.
template <>
struct Keys<ChildActivityDataModel> {
    static void Visit(auto& pActivity, auto&& pVisit) {
        pVisit("activityCompletedTime", pActivity.activityCompletedTime);
        pVisit("timeInSeconds", pActivity.timeInSeconds);
        pVisit("workout", pActivity.workout);
    }
};

template <>
struct Keys<FitnessAssessmentDataModel> {
    static void Visit(auto& pAssessment, auto&& pVisit) {
        pVisit("assessmentCompletedTime", pAssessment.assessmentCompletedTime);
        pVisit("name", pAssessment.name);
        pVisit("birthday", pAssessment.birthday);
        pVisit("heightInInches", pAssessment.heightInInches);
        // The spelling is part of the stored name and has to stay as it is for existing files to
        // match.
        pVisit("weigthInLbs", pAssessment.weigthInLbs);
        pVisit("numberOfPushups", pAssessment.numberOfPushups);
        pVisit("secondsInPlank", pAssessment.secondsInPlank);
        pVisit("verticalJumpHeightInInches", pAssessment.verticalJumpHeightInInches);
        pVisit("question1Answer", pAssessment.question1Answer);
        pVisit("question2Answer", pAssessment.question2Answer);
        pVisit("question3Answer", pAssessment.question3Answer);
    }
};

template <>
struct Keys<Defines::CompoundWorkout> {
    static void Visit(auto& pPlan, auto&& pVisit) {
        // The wrapper is a temporary, so a visitor that took its second argument as a plain auto&
        // would not compile here. It has to take a value, a const reference or a forwarding
        // reference.
        pVisit("compoundWorkoutList", NullIfEmpty{pPlan.compoundWorkoutList});
        pVisit("compoundWorkoutLengthSeconds", pPlan.compoundWorkoutLengthSeconds);
    }
};

// A profile is read and tested as a unit: if reading it through this list throws, KeepReadable
// leaves out the entire profile and not just the field at fault.
template <>
struct Keys<UserData> {
    static void Visit(auto& pUser, auto&& pVisit) {
        pVisit("Index", pUser.Index);
        pVisit("TeamAbbreviation", pUser.TeamAbbreviation);
        pVisit("Gender", pUser.Gender);
        pVisit("Outfit", pUser.Outfit);
        pVisit("SkinTone", pUser.SkinTone);
        pVisit("HairColor", pUser.HairColor);
        pVisit("OwnedOutfitsString", pUser.OwnedOutfitsString);
        pVisit("NewOutfitsString", pUser.NewOutfitsString);
        pVisit("NewCelebrationsString", pUser.NewCelebrationsString);
        pVisit("HasSeenFtux", pUser.HasSeenFtux);
        pVisit("HasSeenAvatarFtux", pUser.HasSeenAvatarFtux);
        pVisit("Game1", pUser.Game1);
        pVisit("Game2", pUser.Game2);
        pVisit("Game3", pUser.Game3);
        pVisit("HighScoreGame1", pUser.HighScoreGame1);
        pVisit("HighScoreGame2", pUser.HighScoreGame2);
        pVisit("HighScoreGame3", pUser.HighScoreGame3);
        pVisit("Game1Shown", pUser.Game1Shown);
        pVisit("Game2Shown", pUser.Game2Shown);
        pVisit("Game3Shown", pUser.Game3Shown);
        pVisit("Sound", pUser.Sound);
        pVisit("Music", pUser.Music);
        pVisit("PocketRewardsTimeStamp", pUser.PocketRewardsTimeStamp);
        pVisit("ScoreAwarded", pUser.ScoreAwarded);
        pVisit("ScoreTotal", pUser.ScoreTotal);
        pVisit("ScoreTarget", pUser.ScoreTarget);
        pVisit("LootTarget", pUser.LootTarget);
        pVisit("LootBoxesEarned", pUser.LootBoxesEarned);
        pVisit("SpeedLevel", pUser.SpeedLevel);
        pVisit("SpeedProgress", pUser.SpeedProgress);
        pVisit("BalanceLevel", pUser.BalanceLevel);
        pVisit("BalanceProgress", pUser.BalanceProgress);
        pVisit("StrengthLevel", pUser.StrengthLevel);
        pVisit("StrengthProgress", pUser.StrengthProgress);
        pVisit("CurrentSelectedCelebration", pUser.CurrentSelectedCelebration);
        // From here to TotalGreenLights the stored names differ from the fields, and not only by
        // underscores: Total_Workouts_Completed is stored as TotalWorkouts, and
        // Total_PlayPoints_Earned as TotalPlayPoints. A search for the field's name will not find
        // the name in a file.
        pVisit("TotalJumps", pUser.Total_Jumps);
        pVisit("TotalCoins", pUser.Total_Coins);
        pVisit("TotalDistance", pUser.Total_Distance);
        pVisit("TotalSteps", pUser.Total_Steps);
        pVisit("TotalTAGPlayed", pUser.Total_TAG_Played);
        pVisit("TotalRLGLPlayed", pUser.Total_RLGL_Played);
        pVisit("TotalCatchPlayed", pUser.Total_Catch_Played);
        pVisit("TotalWorkouts", pUser.Total_Workouts_Completed);
        pVisit("TotalDailyWorkouts", pUser.Total_Daily_Workouts_Completed);
        pVisit("Total6StarWorkouts", pUser.Total_6Star_Workouts_Completed);
        pVisit("TotalSelfReports", pUser.Total_Self_Reports_Made);
        pVisit("TotalPlayPoints", pUser.Total_PlayPoints_Earned);
        pVisit("TotalObstaclesDodged", pUser.Total_Obstacles_Dodged);
        pVisit("TotalBallsCaught", pUser.Total_Balls_Caught);
        pVisit("TotalGreenLights", pUser.Total_Green_Lights);
        pVisit("MultiplierTime", pUser.MultiplierTime);
        // Unset and empty mean different things here: GrantStartingLists fills an unset list with
        // the defaults and picks a new selected celebration, but leaves an empty list alone.
        pVisit("UnlockedCelebrationsList", pUser.UnlockedCelebrationsList);
        pVisit("CurrentSelectedBackground", pUser.CurrentSelectedBackground);
        pVisit("NextDailyReset", pUser.NextDailyReset);
        pVisit("CompletedWorkouts", pUser.CompletedWorkouts);
        pVisit("DailyWorkout", pUser.DailyWorkout);
        // The stored name and the field share this spelling. The field may change, the string may
        // not.
        pVisit("ComlpetedDailyWorkout", pUser.ComlpetedDailyWorkout);
        pVisit("HasNotificationAvailable", pUser.HasNotificationAvailable);
        // Like the unlocked celebrations, this can be unset; GrantStartingLists then makes it an
        // empty list.
        pVisit("AchievementsToBeViewed", pUser.AchievementsToBeViewed);
        pVisit("IsOfAge", pUser.IsOfAge);
        pVisit("ActivityData", pUser.ActivityData);
        pVisit("AssessmentData", pUser.AssessmentData);
        pVisit("ActivityPlan", pUser.ActivityPlan);
        pVisit("ActivityPlanLastCompleted", pUser.ActivityPlanLastCompleted);
        pVisit("Nickname", pUser.Nickname);
    }
};

template <>
struct Keys<CachedActivityData> {
    static void Visit(auto& pRecord, auto&& pVisit) {
        pVisit("guid", pRecord.guid);
        pVisit("id", pRecord.id);
        pVisit("amount", pRecord.amount);
        pVisit("unit", pRecord.unit);
    }
};

template <>
struct Keys<CachedAssessmentData> {
    static void Visit(auto& pRecord, auto&& pVisit) {
        pVisit("guid", pRecord.guid);
        pVisit("weight", pRecord.weight);
        pVisit("height", pRecord.height);
        pVisit("feelAboutAnswer", pRecord.feelAboutAnswer);
        pVisit("timePerDayAnswer", pRecord.timePerDayAnswer);
        pVisit("goalPerDayAnswer", pRecord.goalPerDayAnswer);
        pVisit("activities", pRecord.activities);
    }
};

// Lower and upper case at the start of names are mixed within one record, and JSON names are
// case-sensitive, so each has to be kept exactly.
template <>
struct Keys<CachedSessionData> {
    static void Visit(auto& pRecord, auto&& pVisit) {
        pVisit("guid", pRecord.guid);
        pVisit("CachedActivities", pRecord.CachedActivities);
    }
};

// Child records are tested one by one when the parent's key does not decode, so a child that fails
// takes its cached activities and assessments with it, while the other children stay.
template <>
struct Keys<ChildDataModel> {
    static void Visit(auto& pChild, auto&& pVisit) {
        pVisit("UserId", pChild.UserId);
        pVisit("UserIndex", pChild.UserIndex);
        pVisit("Birthdate", pChild.Birthdate);
        pVisit("Gender", pChild.Gender);
        pVisit("Nickname", pChild.Nickname);
        pVisit("CachedActivities", pChild.CachedActivities);
        pVisit("CachedAssessments", pChild.CachedAssessments);
        pVisit("Groups", pChild.Groups);
        pVisit("GroupsUpdated", pChild.GroupsUpdated);
        pVisit("NotificationLastShown", pChild.NotificationLastShown);
    }
};

template <>
struct Keys<ParentDataModel> {
    static void Visit(auto& pParent, auto&& pVisit) {
        pVisit("Initialized", pParent.Initialized);
        pVisit("ParentEmail", pParent.ParentEmail);
        pVisit("Zipcode", pParent.Zipcode);
        // DropUnreadable clears Initialized when this is empty, so the two fields have to be read
        // together.
        pVisit("Passcode", pParent.Passcode);
        // DropUnreadable looks up "ChildData" in the raw JSON. If the name changed only here, the
        // children would no longer be filtered, and one unreadable child could cost the whole
        // parent key.
        pVisit("ChildData", pParent.ChildData);
    }
};

template <>
struct Keys<TeacherGroupDataModel> {
    static void Visit(auto& pGroup, auto&& pVisit) {
        pVisit("Name", pGroup.Name);
        pVisit("Code", pGroup.Code);
        pVisit("SchoolLevel", pGroup.SchoolLevel);
        pVisit("Updated", pGroup.Updated);
        pVisit("CachedActivities", pGroup.CachedActivities);
        pVisit("CachedSessions", pGroup.CachedSessions);
    }
};

template <>
struct Keys<TeacherDataModel> {
    static void Visit(auto& pTeacher, auto&& pVisit) {
        // Both names in this record are repeated in DropUnreadable, which filters the two lists
        // before they are decoded. They have to change together.
        pVisit("Groups", pTeacher.Groups);
        pVisit("GroupsToDelete", pTeacher.GroupsToDelete);
    }
};

} // namespace Quillon::Kinetra::RecordJson
