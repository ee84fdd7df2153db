#pragma once

#include "data/records.h"
#include "frame/views/view.h"
#include "shared/component_user_selection.h"

namespace Quillon::Kinetra {

class ViewChildProfileManagerMediator final : public ViewMediator {
public:
    explicit ViewChildProfileManagerMediator(View& pView);
};

/// One child's page, where the nickname is set and teacher links are removed. The token's body is the child.
class ViewChildProfileManager final : public ViewOf<ViewChildProfileManagerMediator> {
    void OnEnterUse() override;
    void ShowLink();
    void OnRemoveTeacherLinkClicked();
    void OnSavePressed();

    Bound<ComponentUserSelection> _userImage{this, "userImage"};
    Bound<InputField> _nicknameField{this, "nicknameField"};
    Bound<Button> _createActivityPlanButton{this, "createActivityPlanButton"};
    Bound<Button> _removeTeacherLinkButton{this, "removeTeacherLinkButton"};
    Bound<Button> _saveButton{this, "saveButton"};

    UserDataPtr _user;
};

} // namespace Quillon::Kinetra
