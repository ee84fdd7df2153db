#include "avatar/widgets/component_avatar_button.h"

#include "data/user_proxy.h"

namespace Quillon::Kinetra {

void ComponentAvatarButton::InitializeAvatar(const UserProxy& pUser) {
    InitializeAvatar(pUser.GetUserAppearance(), pUser.GetIndex());
}

void ComponentAvatarButton::InitializeAvatar(const AvatarAppearance& pAppearance, int pSlot) {
    _avatar->SetAppearance(pAppearance);
    _avatar->SetAnimationSpeed(0, 0, false, "HUDTHUMBNAIL");
    if (const std::vector<std::string> backgrounds = _backgrounds; pSlot >= 0 && pSlot < std::ssize(backgrounds))
        _buttonBackground->SetSprite(backgrounds[pSlot]);
    _pictureRequested = false;
}

// The portrait is a picture of the stage, since a picture can be cut round. Only a stage that is shown can give one.
void ComponentAvatarButton::OnLateUpdate(float /*pDeltaTime*/) {
    if (std::exchange(_pictureRequested, true))
        return;
    _stage->Capture(*this, [this](SnapshotPtr pPicture) {
        _portrait->SetSprite(pPicture->GetSprite());
        _picture = std::move(pPicture);
    });
}

} // namespace Quillon::Kinetra
