#pragma once

#include "avatar/figure/avatar_renderer.h"
#include "avatar/widgets/avatar_drag_control.h"
#include "engine/ui/widgets.h"

namespace Quillon::Kinetra {

/// One of the room's two big avatars, with the button over it. Goes on Room/RoomAvatar.
class RoomAvatar final : public Component {
public:
    std::string Gender() const { return _gender; }
    AvatarRenderer& Renderer() const { return *_renderer; }

    /// Wears the appearance in its own gender.
    void Dress(AvatarAppearance pAppearance);
    /// Whether it shows off now and then, or only stands.
    void SetAmbientAnimations(bool pOn);
    /// Plays the animation now and then goes back to standing.
    void Perform(Defines::AvatarAnimation pAnimation);

    /// Goes to the middle of the room, to its side of the gender choice, or out of sight.
    void TakeTheStage();
    void StandForChoice();
    void Leave();

    Event<> OnPressed;

private:
    void OnCreated() override;
    Tween WalkTo(const ObjectRef& pMarker, float pYaw);

    Bound<AvatarRenderer> _renderer{this, "stage"};
    Bound<Button> _button{this, "avatarButton"};
    Bound<SceneObject> _carrier{this, "carrier"};
    Bound<SceneObject> _choiceMarker{this, "choiceMarker"};
    Bound<SceneObject> _offscreenMarker{this, "offscreenMarker"};
    Property<std::string> _gender{this, "gender"};
    Property<float> _choiceYaw{this, "choiceYaw"};
    /// Only in the gender choice do the keyboard and the screen reader stop at the button.
    Property<bool> _choosing{this, "choosing"};
    Handle<AvatarDragControl> _turntable;
    Scope _movement;
};

} // namespace Quillon::Kinetra
