#pragma once

#include "avatar/figure/avatar_renderer.h"
#include "engine/world/box_trigger.h"
#include "games/catch/catch_animated_quad.h"
#include "games/catch/catch_item.h"
#include "shared/input/input_direction.h"

namespace Quillon::Kinetra {

/// The player's figure, which hops between the lanes, jumps, and is knocked over by balloons.
class CatchPlayer final : public Component {
public:
    QUILLON_NESTED_ENUM(PlayerState, Idle, Slide, Jump, Knocked);
    QUILLON_NESTED_ENUM(CatchPlayerAnimation, Idle, HopLane, JumpCatch, KnockOver);

    static constexpr std::string_view TWEEN_PLAYER = "Tween_Catch_Player";

    /// The lanes are x positions.
    void Initialize(std::vector<int> pLanes, int pStartingLanePosition);
    void SetAppearance(const AvatarAppearance& pAppearance);
    /// Up jumps. Nothing happens unless the player is idle.
    void MovePlayer(InputDirection pDirection);
    void MissedFootball();
    void SetExpression(int pCell) { _avatarRenderer->SetExpression(pCell); }
    void Pause(bool pPause);

    PlayerState State() const { return _state; }
    int CurrentLanePosition() const { return _currentLanePosition; }

    /// An item has touched the player. It counts as caught if a listener sets its HasBeenCaught.
    Event<CatchItem&> ObjectCollision;

private:
    void OnCreated() override;
    void OnLateUpdate(float pDeltaTime) override;

    void Jump();
    void StepLane(int pStep);
    void LandJump();
    void AvatarJumpCompleted();
    void Touch(CatchItem& pItem);
    void ShowFeeling(int pCell);
    void PlayAnimation(CatchPlayerAnimation pAnimation);

    Bound<AvatarRenderer> _avatarRenderer{this, "Figure"};
    Bound<CatchAnimatedQuad> _missedBallAnimation{this, "MissedBall"};
    Bound<BoxTrigger> _trigger{this, ""};
    Handle<SceneObject> _shadow;
    Handle<ParticleEffect> _catchParticles, _splashParticles;
    std::vector<int> _lanes;
    int _currentLanePosition = 0;
    PlayerState _state = PlayerState::Idle;
};

} // namespace Quillon::Kinetra
