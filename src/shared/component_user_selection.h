#pragma once

#include "avatar/widgets/component_avatar_button.h"
#include "data/records.h"

namespace Quillon::Kinetra {

/// One slot of a list of players: a button with the player's portrait and name. Goes on Parts/UserSlot.
class ComponentUserSelection final : public Component {
public:
    /// With pSelect the slot takes the focus. With no callout it is spoken as a new or a returning player.
    void InitializeComponent(UserDataPtr pUserData, bool pSelect, std::string_view pCustomCallout = {});
    /// What a press does: says the callout and raises OnUserSelected. The click is the owner's to play.
    void UserSelected();
    void SetSelectedState(bool pSelected) { _selectionButton->SetChecked(pSelected); }
    /// The mark of a player who is linked to a teacher's group.
    void SetLinkedState(bool pLinked) { _linked = pLinked; }

    /// The profile slot that the template gives it.
    int UserIndex() const { return _userIndex; }
    const UserDataPtr& User() const { return _userData; }
    const Handle<Button>& GetButton() const { return _selectionButton; }

    Event<const UserDataPtr&> OnUserSelected;

private:
    void OnCreated() override;

    Bound<Button> _selectionButton{this, ""};
    Bound<ComponentAvatarButton> _avatar{this, "slotAvatar"};
    Property<int> _userIndex{this, "userIndex"};
    Property<bool> _linked{this, "linked"};
    Property<bool> _vacant{this, "vacant"};
    UserDataPtr _userData;
    std::string _calloutText;
};

} // namespace Quillon::Kinetra
