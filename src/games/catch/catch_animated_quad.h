#pragma once

#include "engine/scene/component.h"

namespace Quillon::Kinetra {

/// A flip-book that pops up over the player. Its pictures are the parts named "Frame".
class CatchAnimatedQuad final : public Component {
public:
    static constexpr std::string_view TWEEN_ID = "Tween_Anim_Quad_Id";

    void PlayAnimation();
    void EndAnimation();
    void Pause(bool pPause);

private:
    void OnCreated() override;
    void OnUpdate(float pDeltaTime) override;
    void Pop(bool pIn);

    BoundList<SceneObject> _frames{this, "Frame"};
    Vec3 _targetPosition;
    float _totalTime = 0;
    bool _playing = false;
    bool _paused = false;
};

} // namespace Quillon::Kinetra
