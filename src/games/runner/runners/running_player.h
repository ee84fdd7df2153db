#pragma once

#include "engine/world/box_trigger.h"
#include "games/frame/sensor_input.h"
#include "games/runner/course/segment.h"
#include "games/runner/runners/runner.h"
#include "shared/input/swipe_input.h"

namespace Quillon::Kinetra {

/// The runner that the child controls. Tilt and the arrow keys change lane; a tap or Space does whatever the
/// announced obstacle needs.
class RunningPlayer final : public Runner {
public:
    static constexpr float MAX_SPEED = 12.5f;
    static constexpr float MAX_SCREEN_READER_SPEED = 7;
    static constexpr int MAX_LIVES = 3;
    static constexpr int COIN_VALUE = 20;
    /// Points for each unit run.
    static constexpr int DISTANCE_VALUE = 2;

    RunningPlayer(SensorInput& pSensorInput, SwipeInput& pSwipeInput)
        : _sensorInput(pSensorInput), _swipeInput(pSwipeInput) {}

    void SetAppearance(const AvatarAppearance& pAppearance) override;
    void Init() override;
    void UpdateFromGame(float pDeltaTime) override;
    void Pause() override;
    void Unpause() override;

    void SetInputEnabled(bool pIsEnabled) { _isInputEnabled = pIsEnabled; }
    /// Steps one lane left or right, if input is on, it is free to move and there is such a lane.
    void Steer(InputDirection pDirection);
    void PlayEndAnim(bool pIsRunComplete);
    /// What the last warning asked for and has not been done yet: ObstacleType::None if nothing.
    ObstacleType WarnedObstacle() const { return _warningObstacle; }
    /// The obstacle that was warned of costs no life, even if it is not cleared.
    void SpareWarnedObstacle() { _isWarnedObstacleSpared = true; }

    int Lives() const { return _lives; }
    int Score() const { return _score; }
    const Handle<Segment>& CurrentSegment() const { return _currentSegment; }

    /// The announced obstacle changed; None withdraws it.
    Event<ObstacleType, Lane> OnObstacleInbound;
    /// A tap answered an announced jump or slide.
    Event<> OnObstacleAvoided;
    /// A life was lost.
    Event<Lane, ObstacleType> OnObstacleHit;
    Event<int> OnScoreUpdate;
    /// Coin points to show, or with false to hide.
    Event<int, bool> OnPointsPopup;
    Event<> OnEnterStartSegment;
    Event<> OnExitStartSegment;
    Event<> OnExitInteractiveSegment;
    Event<> OnExitEndSegment;
    /// It is so far from the origin that the world should be moved back.
    Event<> OnResetWorldRelativeToOrigin;
    /// With the slide's length in seconds.
    Event<float> OnSlideStarted;
    Event<> OnCoinAcquired;
    Event<> OnJump;

private:
    void OnCreated() override;
    void OnLateUpdate(float pDeltaTime) override;
    void MoveSideways(InputDirection pDirection) override;

    void HandleInput(const SensorInput::Report& pInputs);
    void HandleTap();
    void HandleObstacleInbound(ObstacleType pType);
    void Jump();
    void Slide();
    void StandUp();
    void Stumble();
    void AddScore(int pPoints);
    void SetPaused(bool pPaused);

    void HandleEnter(SceneObject& pOther);
    void HandleExit(SceneObject& pOther);
    void Hit(Obstacle& pObstacle);
    void Collect(Coin& pCoin);

    Handle<SensorInput> _sensorInput;
    Handle<SwipeInput> _swipeInput;
    Handle<BoxTrigger> _collider;
    Handle<Segment> _currentSegment;
    Handle<SceneObject> _shadow;
    Handle<SceneObject> _invincibilityEffect;
    Handle<ParticleEffect> _invincibilityParticles;
    Handle<ParticleEffect> _areaParticles;
    Handle<ParticleEffect> _jumpExplosionParticles;
    Handle<ParticleEffect> _generalExplosionParticles;
    Handle<ParticleEffect> _coinParticles;

    ObstacleType _warningObstacle = ObstacleType::None;
    bool _isInputEnabled = false;
    bool _isInvincible = false;
    bool _isWarnedObstacleSpared = false;
    int _lives = MAX_LIVES;
    int _score = 0;
    float _distanceTravelledForPoint = 0;
    float _coinCollectedElapsedTime = 0;
};

} // namespace Quillon::Kinetra
