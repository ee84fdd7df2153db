#pragma once

#include "avatar/figure/avatar_renderer.h"
#include "engine/ui/widgets.h"
#include "engine/world/stage.h"

namespace Quillon::Kinetra {

class UserProxy;

/// A player's frozen portrait on the disc of their slot. Goes on Parts/AvatarPortrait.
class ComponentAvatarButton final : public Component {
public:
    void InitializeAvatar(const UserProxy& pUser);
    void InitializeAvatar(const AvatarAppearance& pAppearance, int pSlot);

private:
    void OnLateUpdate(float pDeltaTime) override;
    void OnDisabled() override { _pictureRequested = false; }

    Bound<Image> _buttonBackground{this, "portraitBackground"};
    Bound<Image> _portrait{this, "portraitPicture"};
    Bound<AvatarRenderer> _avatar{this, "portraitStage"};
    Bound<Stage> _stage{this, "portraitStage"};
    Property<std::vector<std::string>> _backgrounds{this, "backgrounds"};
    SnapshotPtr _picture;
    bool _pictureRequested = false;
};

} // namespace Quillon::Kinetra
