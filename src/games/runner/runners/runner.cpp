/*
 * Moves a figure forward by its Speed and sideways by a lane tween, and keeps its animator in
 * step. SetAppearance has to come before Init and UpdateFromGame, since it supplies the animator
 * that both use. A lane change sets the state to Steering, and the end of its tween hands back
 * Running.
 */
#include "games/runner/runners/runner.h"

#include "games/runner/course/segment.h"
#include "games/runner/runner_assets.h"

namespace Quillon::Kinetra {

namespace {

constexpr std::string_view FOOTSTEPS[] = {"FootstepInd_01", "FootstepInd_02"};

} // namespace

void Runner::OnCreated() {
    // On an object of its own, because dressing it clears all that is below it.
    _renderer = Object().CreateChild("Avatar").AddComponent<AvatarRenderer>();
}

void Runner::SetAppearance(const AvatarAppearance& pAppearance) {
    _renderer->SetAppearance(pAppearance);
    // Dressing clears the old figure, so the animator is fetched again each time.
    _animator = _renderer->GetAnimator();
    _animator->SetController(RUNNER_ASSETS.LoadClips("RunnerController"));
    _renderer->AnimatorEvents()->OnFootstep.Add(*this, [this] { OnPlaySound(Random::Pick(FOOTSTEPS)); });
}

void Runner::Init() {
    _state = State::Running;
    _currentLane = Lane::Center;
    Trigger("Idle");
}

void Runner::UpdateFromGame(float pDeltaTime) {
    const float distance = Speed * pDeltaTime;
    Object().SetLocalPosition(Object().LocalPosition() + Constants::VECTOR3_FORWARD * distance);
    // Kept apart from the position, so that Reset or a shift of the object leaves it alone.
    _distanceTravelled += distance;
    // Asked on each update until the run clip plays, which also brings the run back after another
    // clip.
    if (_state == State::Running && _animator->CurrentState() != "Run")
        Trigger("Running");
}

void Runner::MoveSideways(InputDirection pDirection) {
    const int lane = static_cast<int>(_currentLane) + (pDirection == InputDirection::Left ? -1 : 1);
    // The lane changes at once, the position only over the next 0.2 seconds.
    _currentLane = static_cast<Lane>(lane);
    _state = State::Steering;
    Tweens()
        .Move(Object(), Axis::X, static_cast<float>(lane) * Segment::LANE_SIZE, CHANGE_LANE_SPEED)
        .Ease(Ease::InOutSine)
        .Id(TWEEN_ID_STEERING)
        .OnComplete([this] {
            // Reset may have made it Stationary during the tween, and that has to stand.
            if (_state == State::Steering)
                _state = State::Running;
        });
}

void Runner::Reset() {
    Object().SetLocalPosition(StartPos);
    _state = State::Stationary;
}

void Runner::Pause() {
    TweenFactory::Pause(TWEEN_ID_STEERING);
    // There is no animator until SetAppearance has run.
    if (_animator)
        _animator->SetSpeed(0);
}

void Runner::Unpause() {
    TweenFactory::Play(TWEEN_ID_STEERING);
    if (_animator)
        _animator->SetSpeed(1);
}

} // namespace Quillon::Kinetra
