#pragma once

#include "data/avatar_appearance.h"
#include "engine/ui/widgets.h"
#include "engine/world/stage.h"

namespace Quillon::Kinetra {

class AvatarRenderer;
class UserProxy;

/// A player's frozen portrait on the disc of their slot. Goes on Parts/AvatarPortrait.
class ComponentAvatarButton final : public Component {
public:
    void InitializeAvatar(const UserProxy& pUser);
    void InitializeAvatar(const AvatarAppearance& pAppearance, int pSlot);

private:
    void OnCreated() override;

    Bound<Image> _buttonBackground{this, "portraitBackground"};
    Bound<Stage> _stage{this, "portraitStage"};
    Property<std::vector<std::string>> _backgrounds{this, "backgrounds"};
    Handle<AvatarRenderer> _avatar;
};

} // namespace Quillon::Kinetra
