/*
 * Applies changes to profile, parent and teacher records that are already in memory. The finders
 * return the first match, or null. Completed activities and assessments go two ways: into a
 * profile's short history, and into outbox records that carry a fresh guid.
 */
#include "data/store/edits.h"

#include "data/sync/request_utils.h"
#include "engine/core/random.h"

#include <algorithm>
#include <cmath>

namespace Quillon::Kinetra::Edits {
namespace {

// Sorting the whole list lets a late arrival take its place by time, and an entry older than ten
// stored ones is itself cut off. The stable sort puts a new entry after those of equal time.
template <class Entry>
void AddNewestFirst(std::vector<Entry>& pHistory, const Entry& pEntry, FileTime Entry::*pTime) {
    pHistory.push_back(pEntry);
    std::ranges::stable_sort(pHistory,
                             [&](const Entry& pLeft, const Entry& pRight) { return pLeft.*pTime > pRight.*pTime; });
    if (pHistory.size() > MAX_HISTORY)
        pHistory.resize(MAX_HISTORY);
}

CachedActivityData Timed(std::string pId, int pSeconds) {
    constexpr double HUNDREDTHS = 100;
    // Rounds to hundredths of a minute: 100 seconds give 166.67, rounded to 167, so 1.67. The
    // double constant keeps the division from dropping the fraction.
    const double minutes = std::round(pSeconds * HUNDREDTHS / RequestUtils::SECONDS_PER_MINUTE) / HUNDREDTHS;
    return {Random::Uuid(), std::move(pId), minutes, "minutes"};
}

CachedActivityData Counted(std::string pId, int pCount) {
    return {Random::Uuid(), std::move(pId), static_cast<double>(pCount), "count"};
}

} // namespace

UserDataPtr FindUser(const UserList& pUsers, int pIndex) {
    const auto found = std::ranges::find(pUsers, pIndex, &UserData::Index);
    return found != pUsers.end() ? *found : nullptr;
}

// The pointer leads into the vector, so it must not be used after the list grows or is replaced,
// as CompleteChildren does.
ChildDataModel* FindChild(ParentDataModel& pParent, int pIndex) {
    const auto found = std::ranges::find(pParent.ChildData, pIndex, &ChildDataModel::UserIndex);
    return found != pParent.ChildData.end() ? &*found : nullptr;
}

TeacherGroupDataModel* FindGroup(TeacherDataModel& pTeacher, std::string_view pCode) {
    const auto found = std::ranges::find(pTeacher.Groups, pCode, &TeacherGroupDataModel::Code);
    return found != pTeacher.Groups.end() ? &*found : nullptr;
}

void TakeStoreOwnedFields(UserData& pUser, const UserData& pStored) {
    pUser.ActivityData = pStored.ActivityData;
    pUser.AssessmentData = pStored.AssessmentData;
    pUser.ActivityPlan = pStored.ActivityPlan;
    pUser.ActivityPlanLastCompleted = pStored.ActivityPlanLastCompleted;
    pUser.Nickname = pStored.Nickname;
}

void PutUser(UserList& pUsers, const UserDataPtr& pUser) {
    // Only the abbreviation is stored, so it must follow the team. A profile without a team object
    // keeps the abbreviation it has.
    if (pUser->Team)
        pUser->TeamAbbreviation = pUser->Team->Abbreviation;
    const auto stored = std::ranges::find(pUsers, pUser->Index, &UserData::Index);
    if (stored == pUsers.end()) {
        pUsers.push_back(pUser);
        return;
    }
    // Must come before the replacement, while the list still holds the stored profile. The
    // caller's own object is changed here and then shared with the list.
    TakeStoreOwnedFields(*pUser, **stored);
    *stored = pUser;
}

void CompleteChildren(ParentDataModel& pParent) {
    // Building a fresh list drops indexes outside the slots and any repeat of a slot: records for
    // 3, 3 and 8 leave the first 3 and five blank ones.
    std::vector<ChildDataModel> children(MAX_PLAYERS);
    for (int slot = 0; slot < MAX_PLAYERS; ++slot) {
        if (const ChildDataModel* existing = FindChild(pParent, slot))
            children[slot] = *existing;
        children[slot].UserIndex = slot;
    }
    pParent.ChildData = std::move(children);
}

void AddToHistory(UserData& pUser, const ChildActivityDataModel& pActivity) {
    AddNewestFirst(pUser.ActivityData, pActivity, &ChildActivityDataModel::activityCompletedTime);
}

void AddToHistory(UserData& pUser, const FitnessAssessmentDataModel& pAssessment) {
    AddNewestFirst(pUser.AssessmentData, pAssessment, &FitnessAssessmentDataModel::assessmentCompletedTime);
}

CachedActivityData MakeOutboxRecord(const ChildActivityDataModel& pActivity) {
    return Timed(RequestUtils::GetRequestWorkoutString(pActivity.workout), pActivity.timeInSeconds);
}

void AddToOutbox(ChildDataModel& pChild, const FitnessAssessmentDataModel& pAssessment) {
    // Each of the three exercises gets its own guid besides the assessment's. The plank goes out
    // in minutes, the others as counts.
    pChild.CachedAssessments.push_back({
        .guid = Random::Uuid(),
        .weight = pAssessment.weigthInLbs,
        .height = pAssessment.heightInInches,
        .activities = {Counted("push-ups", pAssessment.numberOfPushups), Timed("plank", pAssessment.secondsInPlank),
                       Counted("vertical-jump", pAssessment.verticalJumpHeightInInches)},
        .feelAboutAnswer = pAssessment.question1Answer,
        .timePerDayAnswer = pAssessment.question2Answer,
        .goalPerDayAnswer = pAssessment.question3Answer,
    });
    pChild.Birthdate = RequestUtils::GetDateStringForRequest(pAssessment.birthday.date());
    pChild.Gender = pAssessment.gender;
}

} // namespace Quillon::Kinetra::Edits
