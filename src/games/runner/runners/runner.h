#pragma once

#include "avatar/figure/avatar_renderer.h"
#include "games/runner/course/segment_template.h"
#include "shared/input/input_direction.h"

namespace Quillon::Kinetra {

/// A figure that runs along the course and changes lane: the player's, or the opponent.
class Runner : public Component {
public:
    QUILLON_NESTED_ENUM(State, Stationary = -1, Running, Steering, Jumping, Sliding);
    QUILLON_NESTED_ENUM(Lane, Left = -1, Center, Right);

    static constexpr std::string_view TWEEN_ID_STEERING = "TWEEN_ID_STEERING";
    static constexpr float CHANGE_LANE_SPEED = 0.2f;

    virtual void SetAppearance(const AvatarAppearance& pAppearance);
    /// Makes it ready to run. It moves only when the game calls UpdateFromGame.
    virtual void Init();
    virtual void UpdateFromGame(float pDeltaTime);
    /// Stands at the start again.
    void Reset();
    virtual void Pause();
    virtual void Unpause();

    State GetState() const { return _state; }
    Lane CurrentLane() const { return _currentLane; }
    Vec3 Position() const { return Object().Position(); }
    float DistanceTravelled() const { return static_cast<float>(_distanceTravelled); }

    /// Units a second.
    float Speed = 0;
    Vec3 StartPos;

    /// The name of a sound in the runner's bundle.
    Event<std::string_view> OnPlaySound;

protected:
    void OnCreated() override;
    /// The callers keep it within the three lanes.
    virtual void MoveSideways(InputDirection pDirection);
    void Trigger(std::string_view pName) { _animator->SetTrigger(pName); }

    State _state = State::Stationary;
    Lane _currentLane = Lane::Center;
    Handle<AvatarRenderer> _renderer;
    Handle<Animator> _animator;

private:
    double _distanceTravelled = 0;
};

} // namespace Quillon::Kinetra
