/*
 * Turns taps, tilt and collisions into the player's moves, lives, score and events. The warning
 * volume reports an obstacle ahead, HandleObstacleInbound keeps its type in _warningObstacle, and
 * a tap reads that type to choose Jump or Slide. Collisions arrive at HandleEnter and HandleExit,
 * which sort them into obstacles, coins and segments. A jump, a slide or a steered step starts
 * only from State::Running, and the end of its tween, or Stumble, gives that state back.
 */
#include "games/runner/runners/running_player.h"

#include "frame/widgets/accessibility.h"
#include "games/runner/runner_assets.h"
#include "games/runner/runners/runner_controls.h"
#include "games/runner/runners/warning_volumes.h"

namespace Quillon::Kinetra {

namespace {

constexpr std::string_view TWEEN_ID_JUMPING = "TweenIDJumping";
constexpr std::string_view TWEEN_ID_DUCKING = "TweenIDDucking";
constexpr std::string_view TWEEN_ID_STUMBLE = "TweenIDStumble";

constexpr float SLIDE_DURATION = 0.65f;
constexpr float SLIDE_SCREEN_READER_DURATION = 1.5f;
constexpr float JUMP_FORCE = 2.05f;
constexpr float JUMP_FLOAT_DURATION = 0.375f;
constexpr float JUMP_SCREEN_READER_FLOAT_DURATION = 0.85f;
constexpr float COIN_COLLECTED_TIME = 1;
constexpr float INVINCIBILITY_DURATION = 2;
constexpr Vec3 INVINCIBILITY_SPIN{0, 900, 0};

/// Slimmer than the figure, so that a near miss is a miss.
constexpr Vec3 STANDING_SIZE{0.7f, 1.8f, 0.4f};
constexpr Vec3 SLIDING_SIZE{STANDING_SIZE.x, STANDING_SIZE.y / 4, STANDING_SIZE.z};

constexpr int FACE_CHEERING = 9;
constexpr int FACE_DIZZY = 8;

void SetBox(BoxTrigger& pBox, Vec3 pSize) {
    pBox.size = pSize;
    // Half the height as the centre keeps the foot of the box on the ground: 1.8 is centred at
    // 0.9, and the slide's 0.45 at 0.225.
    pBox.center = {0, pSize.y / 2, 0};
}

} // namespace

void RunningPlayer::OnCreated() {
    Runner::OnCreated();
    _collider = Object().AddComponent<BoxTrigger>();
    SetBox(*_collider, STANDING_SIZE);
    _collider->OnEnter.Add(*this, [this](BoxTrigger& pOther) { HandleEnter(pOther.Object()); });
    _collider->OnExit.Add(*this, [this](BoxTrigger& pOther) { HandleExit(pOther.Object()); });
    _sensorInput->OnInputPush.Add(*this, [this](const SensorInput::Report& pInputs) { HandleInput(pInputs); });
    _swipeInput->OnSwipeComplete.Add(*this, [this](InputDirection, Vec3) { HandleTap(); });

    Object().CreateChild("SlideWarning").AddComponent<SlideShakeCollider>();
    auto& warning = Object().CreateChild("ObstacleWarning").AddComponent<ObstacleWarningController>();
    warning.OnObstacleInbound.Add(*this, [this](const Obstacle& pObstacle) {
        // During a lane change the volume still touches the lane being left, which must not drown out the new one.
        if (RoundToInt(pObstacle.Object().Position().x / Segment::LANE_SIZE) == static_cast<int>(_currentLane))
            HandleObstacleInbound(pObstacle.Type());
    });

    _areaParticles = GameAssets::MakeEffect("RunnerDust", Object());
    // The bursts hang from the parent, so that the running figure does not drag them along.
    _jumpExplosionParticles = GameAssets::MakeEffect("HurdleBurst", Object().Parent());
    _generalExplosionParticles = GameAssets::MakeEffect("ObstacleBurst", Object().Parent());
    _coinParticles = GameAssets::MakeEffect("CoinBurst", Object().Parent());
    _invincibilityEffect = RUNNER_ASSETS.MakeModel("InvincibilityEffect", Object());
    _invincibilityParticles = GameAssets::MakeEffect("InvincibilitySparkles", _invincibilityEffect);
    _invincibilityEffect->SetActive(false);
}

void RunningPlayer::SetAppearance(const AvatarAppearance& pAppearance) {
    Runner::SetAppearance(pAppearance);
    // Searched for after each dressing, because that clears the figure which held the last one.
    _shadow = _renderer->Mount().FindDeepChild("Shadow");
}

void RunningPlayer::Init() {
    Runner::Init();
    _isInvincible = false;
    _distanceTravelledForPoint = 0;
    _lives = MAX_LIVES;
    _score = 0;
    Speed = ScreenReader::IsEnabled() ? MAX_SCREEN_READER_SPEED : MAX_SPEED;
    // Behind the overlay, so that the first real burst does not wait for its shader.
    _coinParticles->Play();
}

void RunningPlayer::UpdateFromGame(float pDeltaTime) {
    Runner::UpdateFromGame(pDeltaTime);
    if (!_areaParticles->IsPlaying())
        _areaParticles->Play();
    // Raised on each update for as long as z is at or past the limit, so it repeats until the
    // runner has been moved back.
    if (Position().z >= Constants::TAG_RESET_DISTANCE)
        OnResetWorldRelativeToOrigin();

    // Whole units score and the rest is carried over. At 12.5 units a second, an update of 0.2
    // seconds adds 2.5 units: two rounds of the loop, 4 points, and 0.5 left for the next update.
    _distanceTravelledForPoint += Speed * pDeltaTime;
    while (_distanceTravelledForPoint >= 1) {
        _distanceTravelledForPoint -= 1;
        AddScore(DISTANCE_VALUE);
    }

    _coinCollectedElapsedTime += pDeltaTime;
    // Hides the coin popup a second after the last coin, since Collect sets the clock back to
    // zero. Without coins the hiding event simply repeats each second.
    if (_coinCollectedElapsedTime >= COIN_COLLECTED_TIME) {
        _coinCollectedElapsedTime = 0;
        OnPointsPopup(0, false);
    }
}

// The shadow stays on the ground during a jump.
void RunningPlayer::OnLateUpdate(float) {
    if (_shadow)
        _shadow->SetLocalPosition({0, -Position().y, 0});
}

void RunningPlayer::AddScore(int pPoints) {
    _score += pPoints;
    OnScoreUpdate(_score);
}

void RunningPlayer::HandleInput(const SensorInput::Report& pInputs) {
    // Without a sensor the device always reads as level, which would undo every step.
    const bool driftsBack = Input::HasAccelerometer() && !AccessibilityHighlightControl::UsingKeyboard();
    Steer(RockToLane(pInputs, _currentLane, driftsBack));
}

void RunningPlayer::Steer(InputDirection pDirection) {
    // None matches neither side, so a level tilt ends here too.
    const bool hasRoom = (pDirection == InputDirection::Left && _currentLane != Lane::Left) ||
                         (pDirection == InputDirection::Right && _currentLane != Lane::Right);
    // A step has to finish before the next begins. With a screen reader on, the player does not
    // steer at all.
    if (!hasRoom || !_isInputEnabled || _state != State::Running || ScreenReader::IsEnabled())
        return;
    OnPlaySound("PlayerSideStep");
    Trigger(pDirection == InputDirection::Left ? "LeanLeft" : "LeanRight");
    MoveSideways(pDirection);
}

// The old warning was for the lane being left, so it is withdrawn. The base call comes first,
// because it sets the new lane that the event reports.
void RunningPlayer::MoveSideways(InputDirection pDirection) {
    Runner::MoveSideways(pDirection);
    HandleObstacleInbound(ObstacleType::None);
}

void RunningPlayer::HandleTap() {
    // Only a jump or a slide can be answered by a tap; without such a warning it does nothing.
    if (!_isInputEnabled || (_warningObstacle != ObstacleType::Jump && _warningObstacle != ObstacleType::Duck))
        return;
    if (_state == State::Running)
        _warningObstacle == ObstacleType::Jump ? Jump() : Slide();
    OnObstacleAvoided();
}

// None withdraws the warning but keeps a spare that was granted: after a tap the obstacle is still
// ahead and may yet be hit.
void RunningPlayer::HandleObstacleInbound(ObstacleType pType) {
    // A new warning is of the next obstacle, which is to be cleared like any other.
    if (pType != ObstacleType::None)
        _isWarnedObstacleSpared = false;
    // Stored before the event, so that a listener who asks WarnedObstacle gets the new type.
    _warningObstacle = pType;
    OnObstacleInbound(pType, _currentLane);
}

void RunningPlayer::Jump() {
    OnPlaySound("PlayerJump");
    _state = State::Jumping;
    Trigger("JumpStart");
    const float fallsAt = ScreenReader::IsEnabled() ? JUMP_SCREEN_READER_FLOAT_DURATION : JUMP_FLOAT_DURATION;
    Tweens()
        .Sequence()
        .Id(TWEEN_ID_JUMPING)
        .Insert(0, Tweens().Move(Object(), Axis::Y, JUMP_FORCE, JUMP_FLOAT_DURATION).Ease(Ease::OutSine))
        .Insert(fallsAt, Tweens().Move(Object(), Axis::Y, 0, JUMP_FLOAT_DURATION).Ease(Ease::InSine))
        .InsertCallback(fallsAt, [this] { Trigger("JumpEnd"); })
        .OnComplete([this] { _state = State::Running; });
    // Uses up the warning, so that a second tap finds nothing to answer.
    HandleObstacleInbound(ObstacleType::None);
    OnJump();
}

// The low box lasts 0.65 seconds, or 1.5 with a screen reader: about 8.1 units at 12.5 a second
// and 10.5 at 7, again past the warning's reach.
void RunningPlayer::Slide() {
    const float duration = ScreenReader::IsEnabled() ? SLIDE_SCREEN_READER_DURATION : SLIDE_DURATION;
    OnPlaySound("PlayerSlide");
    _state = State::Sliding;
    Trigger("SlideStart");
    OnSlideStarted(duration);
    SetBox(*_collider, SLIDING_SIZE);
    // The id lets Stumble cancel this call and Pause hold it.
    Tweens().DelayedCall(duration, [this] { StandUp(); }).Id(TWEEN_ID_DUCKING);
    HandleObstacleInbound(ObstacleType::None);
}

void RunningPlayer::StandUp() {
    Trigger("SlideEnd");
    SetBox(*_collider, STANDING_SIZE);
    _state = State::Running;
}

void RunningPlayer::Stumble() {
    OnPlaySound("PlayerStumble");
    // Noted now, because the branches below put the state back to Running before the clip is
    // chosen.
    const bool wasBusy = _state == State::Jumping || _state == State::Sliding;
    if (_state == State::Sliding) {
        // Left alive, the delayed call would stand the runner up again, perhaps in the middle of a
        // later slide.
        TweenFactory::Kill(TWEEN_ID_DUCKING);
        StandUp();
    } else if (_state == State::Jumping) {
        // Without its tween nothing brings the runner down, so the height is set to 0 by hand. A
        // lane change, by contrast, is left to finish.
        TweenFactory::Kill(TWEEN_ID_JUMPING);
        Trigger("JumpEnd");
        Object().SetPosition({Position().x, 0, Position().z});
        _state = State::Running;
    }

    _isInvincible = true;
    // After the last life the timer below never starts, so the runner stays invincible until Init
    // and the count cannot fall below 0.
    if (_lives == 0)
        return;
    Trigger(wasBusy ? "StumbleMasked" : "Stumble");
    _invincibilityEffect->SetActive(true);
    // Each spin starts from the same angle, wherever the last one ended.
    _invincibilityEffect->SetLocalEuler({});
    _invincibilityParticles->Play();
    Tweens()
        .Rotate(_invincibilityEffect, INVINCIBILITY_SPIN, INVINCIBILITY_DURATION)
        .Ease(Ease::Linear)
        .Id(TWEEN_ID_STUMBLE)
        .OnComplete([this] {
            // The spin is also the timer: invincibility lasts its 2 seconds, and a pause of the
            // tween holds both.
            _isInvincible = false;
            _invincibilityEffect->SetActive(false);
        });
}

void RunningPlayer::HandleEnter(SceneObject& pOther) {
    if (auto* obstacle = pOther.GetComponent<Obstacle>()) {
        Hit(*obstacle);
    } else if (auto* coin = pOther.GetComponent<Coin>()) {
        Collect(*coin);
    } else if (auto* segment = pOther.GetComponent<Segment>()) {
        // The event comes before the assignment, so its listeners still see the previous segment
        // in CurrentSegment.
        if (segment->GetType() == SegmentType::Start)
            OnEnterStartSegment();
        _currentSegment = segment;
    }
}

void RunningPlayer::Hit(Obstacle& pObstacle) {
    // One hit uses up the spare, even while the runner is invincible.
    const bool spared = std::exchange(_isWarnedObstacleSpared, false);
    if (!_isInvincible && !spared) {
        // Stumble reads the count to tell the last life from the others, so it drops first.
        // Listeners of OnObstacleHit then see the new count as well.
        --_lives;
        Stumble();
        OnObstacleHit(_currentLane, pObstacle.Type());
    }
    HandleObstacleInbound(ObstacleType::None);
    // The obstacle bursts even when it cost no life.
    pObstacle.Explode(pObstacle.Type() == ObstacleType::Jump ? *_jumpExplosionParticles : *_generalExplosionParticles);
}

void RunningPlayer::Collect(Coin& pCoin) {
    OnCoinAcquired();
    AddScore(COIN_VALUE);
    _coinCollectedElapsedTime = 0;
    OnPointsPopup(COIN_VALUE, true);
    OnPlaySound("Coin_PU");
    pCoin.Burst(*_coinParticles);
}

void RunningPlayer::HandleExit(SceneObject& pOther) {
    auto* segment = pOther.GetComponent<Segment>();
    // Obstacles and coins matter only on entry.
    if (!segment)
        return;
    if (segment->GetType() == SegmentType::Start) {
        OnExitStartSegment();
    } else if (segment->GetType() == SegmentType::Interactive) {
        segment->Disable();
        OnExitInteractiveSegment();
    } else {
        // One step is enough from either outer lane. It calls MoveSideways and not Steer, so it
        // works with input off or a screen reader on.
        if (_currentLane != Lane::Center)
            MoveSideways(_currentLane == Lane::Right ? InputDirection::Left : InputDirection::Right);
        OnExitEndSegment();
    }
}

void RunningPlayer::PlayEndAnim(bool pIsRunComplete) {
    // Out of Running, the runner neither steers nor asks for the run clip again, so the last clip
    // is left to play.
    _state = State::Stationary;
    _areaParticles->Stop();
    OnPointsPopup(0, false);
    _renderer->SetExpression(pIsRunComplete ? FACE_CHEERING : FACE_DIZZY);
    Trigger(pIsRunComplete ? "Win" : "Lose");
}

void RunningPlayer::Pause() {
    Runner::Pause();
    SetPaused(true);
}

void RunningPlayer::Unpause() {
    Runner::Unpause();
    SetPaused(false);
}

// Covers what the base leaves out, which is the effects and the player's own tweens. The effects
// are made in OnCreated, so no pause may come earlier.
void RunningPlayer::SetPaused(bool pPaused) {
    for (const auto& effect :
         {_areaParticles, _invincibilityParticles, _jumpExplosionParticles, _generalExplosionParticles, _coinParticles})
        effect->SetPaused(pPaused);
    for (const std::string_view id : {TWEEN_ID_DUCKING, TWEEN_ID_JUMPING, TWEEN_ID_STUMBLE})
        pPaused ? TweenFactory::Pause(id) : TweenFactory::Play(id);
}

} // namespace Quillon::Kinetra
