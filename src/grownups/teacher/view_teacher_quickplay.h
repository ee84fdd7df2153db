#pragma once

#include "frame/views/view.h"
#include "frame/widgets/accessibility.h"
#include "frame/widgets/loading_spinner.h"
#include "grownups/teacher/group_row.h"

namespace Quillon::Kinetra {

class ViewTeacherQuickplay;

class ViewTeacherQuickplayMediator final : public ViewMediatorOf<ViewTeacherQuickplay> {
public:
    explicit ViewTeacherQuickplayMediator(View& pView);
};

/// The teacher's area: the list of groups, and the form that edits one.
class ViewTeacherQuickplay final : public ViewOf<ViewTeacherQuickplayMediator> {
public:
    bool IsInEditMode() const { return _editing.has_value(); }
    /// Drops what has not been saved.
    void ExitEditMode();
    void OnGroupCreated(const std::string& pGroupId);
    void OnGroupCreateFailed();

private:
    void OnEnterUse() override;
    void OnLeaveUse() override { DeleteUnsavedGroup(); }

    void LoadGroups();
    void AddRow();
    void SelectGroup(std::optional<std::string> pCode);
    void SetToSelectGroupState();
    void SetToEditGroupState(const TeacherGroupDataModel& pGroup, bool pIsNewGroup);
    void SetLevelSelectionToErrorState(bool pError);
    /// Empty hides it.
    void ShowSaveError(const std::string& pError);

    void OnCreateNewGroupPressed();
    void OnSaveGroupPressed();
    void OnDeleteGroupPressed();
    void DeleteUnsavedGroup();
    /// Plays for the group of that code, or for none.
    void GoToGroupQuickplayView(const std::optional<std::string>& pCode);

    Bound<LoadingSpinner> _spinner{this, "spinner"};
    Property<bool> _showsEditState{this, "editing"};
    Property<int> _groupCount{this, "groupCount"};

    Bound<SceneObject> _scrollViewContentParent{this, "groupList"};
    Bound<Button> _createNewGroupButton{this, "createNewGroupButton"};
    Bound<Button> _skipButton{this, "skipButton"};
    Bound<Button> _playButton{this, "playButton"};

    Bound<InputField> _groupNameInputField{this, "groupNameInputField"};
    Bound<Label> _teacherLinkCodeText{this, "teacherLinkCodeText"};
    Bound<Dropdown> _groupSchoolLevelDropdown{this, "groupSchoolLevelDropdown"};
    Bound<DropdownFocusHelper> _groupSchoolLevelDropdownHelper{this, "groupSchoolLevelDropdown"};
    Bound<Label> _selectGroupLevelErrorText{this, "selectGroupLevelErrorText"};
    Bound<Label> _saveErrorText{this, "saveErrorText"};
    Bound<Button> _deleteGroupButton{this, "deleteGroupButton"};
    Bound<Button> _saveGroupButton{this, "saveGroupButton"};

    std::vector<Handle<ViewTeacherQuickplayGroup>> _teacherGroups;
    std::optional<std::string> _selectedCode;
    /// The group in the form, as it was when the form opened.
    std::optional<TeacherGroupDataModel> _editing;
    /// That group exists on the service and not yet on the device.
    bool _unsavedNewGroup = false;
};

} // namespace Quillon::Kinetra
