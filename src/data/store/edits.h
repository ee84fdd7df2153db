#pragma once

#include "data/records.h"

/// The rules by which requests change loaded records. One that names a slot or group that is not there does nothing.
namespace Quillon::Kinetra::Edits {

UserDataPtr FindUser(const UserList& pUsers, int pIndex);
ChildDataModel* FindChild(ParentDataModel& pParent, int pIndex);
TeacherGroupDataModel* FindGroup(TeacherDataModel& pTeacher, std::string_view pCode);

/// Histories, plan and nickname change only in the store, so a copy of a profile may be behind on them.
void TakeStoreOwnedFields(UserData& pUser, const UserData& pStored);
/// Replaces the profile of the same slot, or appends it.
void PutUser(UserList& pUsers, const UserDataPtr& pUser);
/// Leaves one child record for each slot, in order, keeping those that exist.
void CompleteChildren(ParentDataModel& pParent);

void AddToHistory(UserData& pUser, const ChildActivityDataModel& pActivity);
void AddToHistory(UserData& pUser, const FitnessAssessmentDataModel& pAssessment);

CachedActivityData MakeOutboxRecord(const ChildActivityDataModel& pActivity);
/// Also takes the child's birth date and gender from the assessment.
void AddToOutbox(ChildDataModel& pChild, const FitnessAssessmentDataModel& pAssessment);

} // namespace Quillon::Kinetra::Edits
