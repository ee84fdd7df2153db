#pragma once

#include "data/records.h"
#include "data/store/store_file.h"
#include "data/store/team_database.h"
#include "engine/bus/facade.h"
#include "engine/scene/component.h"

namespace Quillon::Kinetra {

/// The only reader and writer of the store and the content database. Screens reach it through the "DataManager..."
/// notifications; every change is on the disk when the request returns.
class DataManager final : public Component {
public:
    // Request bodies, which are sent by value. Profiles, the parent and the teacher travel as their Ptr types.

    struct AddActivityBody {
        int userIndex = 0;
        ChildActivityDataModel activity;
    };
    struct AddFitnessAssessmentBody {
        int userIndex = 0;
        FitnessAssessmentDataModel assessment;
    };
    struct AddGroupSessionBody {
        std::string groupId;
        std::vector<ChildActivityDataModel> activities;
    };
    struct AddGroupToUserBody {
        int userIndex = 0;
        std::string groupId;
    };
    struct RemoveCachedDataBody {
        int userIndex = 0;
        std::string groupId = {};
        std::string guid = {};
        // What a group's update carried. Its flag stays up if it has been edited again since.
        std::string sentName = {};
        Defines::QuickplaySchoolLevel sentSchoolLevel = {};
    };
    struct UpdateActivityPlanBody {
        std::vector<int> userIndices;
        Defines::CompoundWorkout workout;
    };
    struct UpdateGroupTimeBody {
        std::string groupId;
        int64_t updatedTime = 0; ///< Unix time.
    };
    struct UpdateUserIdBody {
        int userIndex = 0;
        std::string userId;
    };
    struct UpdateUserNicknameBody {
        int userIndex = 0;
        std::string nickname;
    };

    DataManager();
    ~DataManager() override;

    /// The one of this run. Throws if there is none.
    static DataManager& Instance();

    const TeamList& GetCachedTeams() { return _teams.Teams(); }
    TeamDataPtr GetTeamByAbbreviation(std::string_view pAbbreviation);

    /// Commits all the requests that pRequests sends together, or none of them. False if they could not be saved.
    bool InOneSave(const Action& pRequests);
    /// Runs pRequests, which send requests to the data manager, and says whether all that they changed was saved.
    /// For the screens that must not show as done what the disk did not take.
    static bool Saves(const Action& pRequests);

    // Each load makes new records, which belong to the caller.
    UserList LoadUsers();
    ParentDataModelPtr LoadParentData();
    TeacherDataModelPtr LoadTeacherData();

    void SetUserData(const UserDataPtr& pUser);
    void SetParentData(const ParentDataModelPtr& pParent);
    void SetTeacherData(const TeacherDataModelPtr& pTeacher);
    /// Deletes the profiles. The children's records, with their class links and outboxes, stay, as do the parent's
    /// account and the teacher's data. False if the deletion could not be saved.
    bool DeleteAllUserData();

    // Load one key, change it and save it.
    void ChangeUsers(const std::function<void(UserList&)>& pChange);
    void ChangeParent(const std::function<void(ParentDataModel&)>& pChange);
    void ChangeTeacher(const std::function<void(TeacherDataModel&)>& pChange);

    /// Why the last save that failed did.
    const Files::WriteResult& LastFailure() const { return _store.LastFailure(); }
    /// How many saves have worked in this run.
    int SavesDone() const { return _savesDone; }

    /// Where the store was last kept aside for damage since this was last asked, if it was.
    std::optional<std::filesystem::path> TakeDamagedCopy() { return _store.TakeDamagedCopy(); }

    /// The transfer string; empty when there are no profiles.
    std::string GetExportData();
    /// Replaces all profiles. False, with nothing changed, for a text that is not a sound transfer string.
    bool SetImportData(std::string_view pText);

private:
    struct Draft;

    void OnCreated() override;
    void OnUpdate(float pDeltaTime) override;
    void OnDestroyed() override;
    void Publish(const Draft& pSaved);
    /// Saves again what earlier saves could not store.
    void SaveUnsaved();

    std::shared_ptr<MediatorBase> _mediator;
    StoreFile _store;
    TeamDatabase _teams;
    /// The changes of the save in progress.
    std::unique_ptr<Draft> _draft;
    int _failedSaves = 0;
    int _savesDone = 0;
    /// Profiles whose last save failed, newest for each slot.
    UserList _unsavedUsers;
    float _secondsSinceUnsaved = 0;
};

} // namespace Quillon::Kinetra
