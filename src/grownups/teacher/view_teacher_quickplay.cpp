/*
 * Runs the teacher's screen, which switches between a list of groups and a form for one group. The
 * mediator passes bus notifications and the Back button to the view, and the view reads and
 * changes groups through the teacher proxy. _editing tells which state is on: it is empty in the
 * list and holds the group in the form. A created group opens in the form at once but is deleted
 * again unless it is saved, so each way out of the form must settle _unsavedNewGroup.
 * _selectedCode names the group to play with.
 */
#include "grownups/teacher/view_teacher_quickplay.h"

#include "data/store/edits.h"
#include "data/sync/request_utils.h"
#include "data/teacher_proxy.h"
#include "engine/core/text.h"
#include "grownups/navigation.h"
#include "grownups/teacher/group_popups.h"

namespace Quillon::Kinetra {

namespace {

using Level = Defines::QuickplaySchoolLevel;

TeacherProxy& Teacher() {
    return *Mediator::GetTeacherProxy();
}

std::string DefaultName(const std::string& pCode) {
    return "New Group - " + pCode;
}

void FocusBackButton() {
    if (const Handle<Button> back = TopBar::Get().BackButton)
        ScreenReader::Focus(back);
}

} // namespace

ViewTeacherQuickplayMediator::ViewTeacherQuickplayMediator(View& pView) : ViewMediatorOf(pView) {
    Listen<std::string>(Notifications::REMOTE_DATA_MANAGER_GROUP_CREATED,
                        [this](const std::string& pId) { GetView().OnGroupCreated(pId); });
    Listen(Notifications::REMOTE_DATA_MANAGER_GROUP_CREATE_FAILED, [this] { GetView().OnGroupCreateFailed(); });
    OnHUDButton(HUDButton::Settings, [] { RequestPopup(PopupName::PopupSettingsNoUser); });
    // Back closes the form first and leaves the screen only from the list.
    OnHUDButton(HUDButton::Back,
                [this] { GetView().IsInEditMode() ? GetView().ExitEditMode() : ReturnToPlayerSelection(); });
}

void ViewTeacherQuickplay::OnEnterUse() {
    Wire(_createNewGroupButton, "New group", [this] { OnCreateNewGroupPressed(); });
    Wire(_skipButton, "Skip", [this] { GoToGroupQuickplayView(std::nullopt); });
    Wire(_playButton, "Play", [this] { GoToGroupQuickplayView(_selectedCode); });
    Wire(_saveGroupButton, "Save", [this] { OnSaveGroupPressed(); });
    Wire(_deleteGroupButton, "Delete", [this] { OnDeleteGroupPressed(); });
    _groupSchoolLevelDropdownHelper->DroppedDown.Add(Use(), [this] { SetLevelSelectionToErrorState(false); });
    // Choosing a real level clears the error, and going back to Undefined shows it.
    _groupSchoolLevelDropdown->OnValueChanged.Add(
        Use(), [this](int pValue) { SetLevelSelectionToErrorState(static_cast<Level>(pValue) == Level::Undefined); });
    SetToSelectGroupState();
}

// Fits the rows to the teacher's groups and refills them all. With five rows and three groups the
// last two are destroyed; with three rows and five groups two are added. The selection survives
// only if its code still belongs to a group.
void ViewTeacherQuickplay::LoadGroups() {
    const TeacherDataModelPtr teacher = Teacher().TeacherData();
    for (; _teacherGroups.size() > teacher->Groups.size(); _teacherGroups.pop_back())
        _teacherGroups.back()->Object().DestroyImmediate();
    while (_teacherGroups.size() < teacher->Groups.size())
        AddRow();
    for (size_t index = 0; index < _teacherGroups.size(); ++index)
        _teacherGroups[index]->SetupGroup(teacher->Groups[index]);
    _groupCount = static_cast<int>(_teacherGroups.size());
    SelectGroup(_selectedCode && Edits::FindGroup(*teacher, *_selectedCode) ? _selectedCode : std::nullopt);
}

void ViewTeacherQuickplay::AddRow() {
    auto& row = Templates::Instantiate<ViewTeacherQuickplayGroup>(ViewTeacherQuickplayGroup::TEMPLATE,
                                                                  _scrollViewContentParent);
    // The handlers ask the row for its group when pressed, since LoadGroups may have given it
    // another one by then. Pressing the selected row again clears the selection.
    row.OnGroupButtonClicked.Add(Use(), [this, &row] {
        SelectGroup(_selectedCode == row.Group().Code ? std::nullopt : std::optional(row.Group().Code));
    });
    row.OnEditButtonClicked.Add(Use(), [this, &row] { SetToEditGroupState(row.Group(), false); });
    row.OnLinkButtonClicked.Add(Use(), [&row] {
        Mediator::RequestPopup(PopupName::PopupTeacherLinkCode, {},
                               PopupTeacherLinkCode::RequestBody{row.Group().Name, row.Group().Code});
    });
    _teacherGroups.emplace_back(row);
}

void ViewTeacherQuickplay::SelectGroup(std::optional<std::string> pCode) {
    _selectedCode = std::move(pCode);
    // With no selection the comparison fails for each row, so all are shown unselected.
    for (const auto& row : _teacherGroups)
        row->SetGroupSelectedState(row->Group().Code == _selectedCode);
    _playButton->SetInteractable(_selectedCode.has_value());
}

void ViewTeacherQuickplay::SetToSelectGroupState() {
    // From here IsInEditMode is false. An unsaved new group must be deleted before this, because
    // DeleteUnsavedGroup needs _editing.
    _editing.reset();
    LoadGroups();
    _showsEditState = false;
    NameScreen("Select a Group");
    FocusBackButton();
}

void ViewTeacherQuickplay::SetToEditGroupState(const TeacherGroupDataModel& pGroup, bool pIsNewGroup) {
    _editing = pGroup;
    _unsavedNewGroup = pIsNewGroup;
    // A new group arrives with only its code, so the field offers a name made from it, such as
    // "New Group - AB12".
    _groupNameInputField->SetText(pIsNewGroup ? DefaultName(pGroup.Code) : pGroup.Name);
    _groupSchoolLevelDropdown->SetValue(static_cast<int>(pGroup.SchoolLevel));
    ShowCode(*_teacherLinkCodeText, pGroup.Code);
    _deleteGroupButton->SetActive(!pIsNewGroup);
    ShowSaveError({});
    _showsEditState = true;
    NameScreen("Edit Group");
    FocusBackButton();
    // This comes last because an error moves the screen reader's focus from the Back button to its
    // text. A new group has had no level chosen yet, so it opens without the error.
    SetLevelSelectionToErrorState(pGroup.SchoolLevel == Level::Undefined && !pIsNewGroup);
}

void ViewTeacherQuickplay::SetLevelSelectionToErrorState(bool pError) {
    _selectGroupLevelErrorText->SetActive(pError);
    if (pError)
        ScreenReader::Focus(_selectGroupLevelErrorText);
}

void ViewTeacherQuickplay::ShowSaveError(const std::string& pError) {
    _saveErrorText->SetText(pError);
    _saveErrorText->SetActive(!pError.empty());
    if (!pError.empty())
        ScreenReader::Say(pError, ScreenReader::Manner::Insist);
}

void ViewTeacherQuickplay::ExitEditMode() {
    DeleteUnsavedGroup();
    SetToSelectGroupState();
}

void ViewTeacherQuickplay::DeleteUnsavedGroup() {
    // The flag is cleared as it is read, so leaving the screen after ExitEditMode does not delete
    // the group a second time.
    if (std::exchange(_unsavedNewGroup, false))
        Teacher().DeleteGroupData(*_editing);
}

void ViewTeacherQuickplay::OnCreateNewGroupPressed() {
    // The spinner stops touches; this stops the keyboard too.
    SetInteractionsEnabled(false);
    _spinner->FadeIn();
    // The answer comes back as OnGroupCreated or OnGroupCreateFailed, and both must turn
    // interactions on again and fade the spinner out.
    SendNotification(Notifications::REMOTE_DATA_MANAGER_CREATE_GROUP);
}

void ViewTeacherQuickplay::OnGroupCreated(const std::string& pGroupId) {
    SetInteractionsEnabled(true);
    _spinner->FadeOut();
    // An earlier group that was never saved has to go before _editing is replaced by the new one.
    DeleteUnsavedGroup();
    SetToEditGroupState({.Code = pGroupId}, true);
    ScreenReader::Say("Group created. Its link code is " + SpellCode(pGroupId), ScreenReader::Manner::Insist);
    // The new group is not in the teacher's list until it is saved, so one is added: with two
    // saved groups the event says 3.
    const int count = static_cast<int>(Teacher().TeacherData()->Groups.size()) + 1;
    Mediator::TrackEvent(AnalyticsToken(Analytics::GROUP_PLAY_GROUP_CREATED, {{"groups_count", count}}));
}

void ViewTeacherQuickplay::OnGroupCreateFailed() {
    SetInteractionsEnabled(true);
    _spinner->FadeOut();
    // Without a service there is nothing to try again.
    Mediator::RequestPopup(PopupName::PopupCreateGroupFailed, {}, !NetConstants::BaseUrl().empty());
}

void ViewTeacherQuickplay::OnSaveGroupPressed() {
    const auto level = static_cast<Level>(_groupSchoolLevelDropdown->Value());
    if (level == Level::Undefined) {
        SetLevelSelectionToErrorState(true);
        return;
    }
    const std::string typed = _groupNameInputField->GetText();
    // An emptied name field falls back to the default name, so no group is saved without a name.
    const std::string name = typed.empty() ? DefaultName(_editing->Code) : typed;
    if (!Teacher().SaveGroupData({.Name = Text::Upper(name),
                                  .Code = _editing->Code,
                                  .SchoolLevel = level,
                                  .Updated = name != _editing->Name || level != _editing->SchoolLevel})) {
        // The form stays open with what was typed. A new group also stays marked as unsaved, so
        // leaving the form still deletes it.
        ShowSaveError(CouldNotSave("The group could not be saved"));
        return;
    }
    // Without this, leaving the screen would delete the group that was just saved.
    _unsavedNewGroup = false;
    SetToSelectGroupState();
    ScreenReader::Say("Group " + Text::Upper(name) + " saved", ScreenReader::Manner::Insist);
}

void ViewTeacherQuickplay::OnDeleteGroupPressed() {
    // The answer arrives later, so the action holds a copy of the group as it was when Delete was
    // pressed.
    const auto deleteGroup = [this, group = *_editing] {
        if (!Teacher().DeleteGroupData(group)) {
            ShowSaveError(CouldNotSave("The group could not be deleted"));
            return;
        }
        _selectedCode.reset();
        SetToSelectGroupState();
    };
    Mediator::RequestPopup(PopupName::PopupDeleteGroup, IfConfirmed(Use(), deleteGroup), _editing->Name);
}

void ViewTeacherQuickplay::GoToGroupQuickplayView(const std::optional<std::string>& pCode) {
    // Skip passes no code. A code that matches no group also ends here as null, and play then goes
    // on without an active group.
    const TeacherGroupDataModel* group = pCode ? Edits::FindGroup(*Teacher().TeacherData(), *pCode) : nullptr;
    Teacher().SetActiveGroup(group ? std::optional(*group) : std::nullopt);
    OpenGroupPlayerSelection();
    Mediator::TrackEvent(AnalyticsToken(Analytics::GROUP_PLAY_VISIT));
}

} // namespace Quillon::Kinetra
