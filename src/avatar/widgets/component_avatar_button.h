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
    enum class Step { Done, Waiting, Posing, Capturing };

    void OnLateUpdate(float pDeltaTime) override;
    void OnDisabled() override;

    Bound<Image> _buttonBackground{this, "portraitBackground"};
    Bound<Image> _portrait{this, "portraitPicture"};
    Property<std::vector<std::string>> _backgrounds{this, "backgrounds"};
    /// Only while a picture is being taken.
    Handle<AvatarRenderer> _avatar;
    AvatarAppearance _appearance;
    SnapshotPtr _picture;
    Step _step = Step::Done;
    /// Only the latest capture counts.
    int _capture = 0;
};

} // namespace Quillon::Kinetra
