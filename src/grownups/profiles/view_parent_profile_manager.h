#pragma once

#include "frame/views/view.h"
#include "grownups/player_row.h"

namespace Quillon::Kinetra {

class ViewParentProfileManager;

class ViewParentProfileManagerMediator final : public ViewMediatorOf<ViewParentProfileManager> {
public:
    explicit ViewParentProfileManagerMediator(View& pView);
};

/// Links children to a teacher's group, and leads to each child's page, the transfer and the deletion of all players.
class ViewParentProfileManager final : public ViewOf<ViewParentProfileManagerMediator> {
public:
    void OnUserDataLoaded(const UserList& pUsers);

private:
    void OnEnterUse() override;
    bool IsReadyAtOnce() const override { return false; }

    void ShowLinks();
    void SubmitCodeButtonClicked();
    void OnUserSelectClosed(const PopupToken& pToken, const std::string& pTeacherCode);

    Bound<PlayerRow> _players{this, "players"};
    Bound<InputField> _inputField{this, "inputField"};
    Bound<Button> _submitButton{this, "submitButton"};
    Bound<Button> _transferButton{this, "transferButton"};
    Bound<Button> _deleteButton{this, "deleteButton"};

    UserList _users;
};

} // namespace Quillon::Kinetra
