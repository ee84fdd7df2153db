/*
 * Drives the avatars that dance on green and freeze on red, as a small state machine. SetState
 * ends any wobble, stores the state and runs its entry action, such as Move or Freeze;
 * UpdateDancer, called with the elapsed time, only counts down a slip. DancingPlayer takes its
 * state from the light. DancingOpponent adds a limit on slips, a fall out of view and a return,
 * and reports through OnResetState and OnRespawn with its index so that its owner can act. Init
 * comes before use, and Teardown undoes it.
 */
#include "games/redlight/dancer.h"

#include "engine/core/random.h"
#include "engine/world/model.h"
#include "frame/rdebug.h"

namespace Quillon::Kinetra {

namespace {

using enum Defines::AvatarAnimation;

constexpr Defines::AvatarAnimation DANCES[] = {BackpackDance, BreakDance, PopAndLock, RunningMan, ShootDance};

constexpr int FACE_USUAL = 0;
constexpr int FACE_SAD = 6;
constexpr int FACE_HOLDING_STILL = 9;

constexpr float WOBBLE_LEAST_DELAY = 0.1f;
constexpr float WOBBLE_MOST_DELAY = 0.5f;
constexpr float WOBBLE_SHORTEST_SWING = 0.5f;
constexpr float MESS_UP_SPEED = 0.1f;
constexpr float LIE_STILL_AFTER = 0.7f;
constexpr float CELEBRATION_SECONDS = 2;

constexpr float SINK_DEPTH = 10;
constexpr float SINK_DELAY = 0.5f;
constexpr float SINK_SECONDS = 0.5f;
constexpr float RISE_SECONDS = 0.5f;
constexpr float RETURN_SECONDS = 1.5f;
constexpr float OUT_ICON_SECONDS = 0.3f;

} // namespace

void Dancer::SetState(DancerState pState) {
    // Goes first because freezing starts a new wobble: the figure must be upright again and the
    // old tween gone before the next state acts.
    if (_isWobbling)
        StopWobble();
    _state = pState;
    DancerStateChanged();
}

void Dancer::DancerStateChanged() {
    switch (_state) {
    case DancerState::Moving: return Move();
    case DancerState::Freezing: return Freeze();
    case DancerState::MessingUp: return StartMessingUp();
    case DancerState::Spawning: return Respawn();
    case DancerState::Dead: return Kill();
    case DancerState::Idle: return Idle();
    case DancerState::Victory: return Celebrate();
    }
    // Each state returns from its own case, so only a value outside the enum gets here.
    RDebug::LogError("The state is undefined");
}

void Dancer::Init() {
    _dancerRenderer = Object().GetComponentInChildren<AvatarRenderer>();
    // DancerID must be set before this runs. It is added to the wobble's ID so that stopping one
    // dancer's wobble leaves the others swaying.
    _wobbleID = std::string(TWEEN_ID_WOBBLE) + DancerID;
}

void Dancer::UpdateDancer(float pDeltaTime) {
    if (_isMessingUp)
        UpdateMessingUpDuration(pDeltaTime);
}

void Dancer::SetAppearance(const AvatarAppearance& pAppearance) {
    if (_dancerRenderer)
        _dancerRenderer->SetAppearance(pAppearance);
}

void Dancer::Pause() {
    if (_dancerRenderer)
        _dancerRenderer->PauseAnimation(DancerID);
    // Two groups of tweens are held here: the wobble under its own ID, and the delayed calls of
    // After, which are tagged with the dancer itself.
    TweenFactory::Pause(_wobbleID);
    TweenFactory::Pause(*this);
}

void Dancer::Unpause() {
    if (_dancerRenderer)
        _dancerRenderer->UnpauseAnimation(DancerID);
    TweenFactory::Play(_wobbleID);
    TweenFactory::Play(*this);
}

void Dancer::Speed(float pFrom, float pTo, bool pLoop) const {
    if (_dancerRenderer)
        _dancerRenderer->SetAnimationSpeed(pFrom, pTo, pLoop, DancerID);
}

void Dancer::Play(Defines::AvatarAnimation pAnimation) const {
    if (_dancerRenderer)
        _dancerRenderer->PlayAnimation(pAnimation, FACE_USUAL);
}

void Dancer::Expression(int pCell) const {
    if (_dancerRenderer)
        _dancerRenderer->SetExpression(pCell);
}

void Dancer::After(float pSeconds, Action pCallback) {
    Tweens().DelayedCall(pSeconds, std::move(pCallback)).Id(*this);
}

void Dancer::Move() {
    Speed(1, 1, false);
    // The upper bound is exclusive, so each of the five dances can come up, also the same one
    // twice in a row.
    randomDanceNum = Random::Range(0, static_cast<int>(std::size(DANCES)));
    Play(DANCES[randomDanceNum]);
}

void Dancer::Freeze() {
    // Speed 0 holds the dance in its current pose. The wobble turns the whole figure, so the
    // frozen dancer still sways.
    Speed(0, 0, false);
    Expression(FACE_HOLDING_STILL);
    StartWobble();
}

void Dancer::StartMessingUp() {
    _isMessingUp = true;
    _currentMessUpDuration = 0;
    Expression(FACE_SAD);
    // The speed loops between -0.1 and 0.1, which rocks the held pose slowly back and forth
    // instead of letting the dance go on.
    Speed(-MESS_UP_SPEED, MESS_UP_SPEED, true);
}

void Dancer::Kill() {
    Speed(1, 1, false);
    Play(KnockedOver);
    Expression(FACE_SAD);
    // Stops the animation 0.7 seconds into the fall, so that the dancer stays down.
    After(LIE_STILL_AFTER, [this] { Speed(0, 0, false); });
}

void Dancer::Respawn() {
    Speed(1, 1, false);
    Play(BackFlip);
}

void Dancer::Idle() {
    Speed(1, 1, false);
    Play(Defines::AvatarAnimation::Idle);
}

void Dancer::Celebrate() {
    Speed(1, 1, false);
    Play(SingleJump);
    // Goes through SetState, so that the stored state changes along with the animation.
    After(CELEBRATION_SECONDS, [this] { SetState(DancerState::Idle); });
}

void Dancer::UpdateMessingUpDuration(float pDeltaTime) {
    // The limit is tested before the time is added, so the slip ends on the call after the one
    // that reached it. Subclasses call this first and then read _isMessingUp to learn whether the
    // slip has just ended.
    if (_currentMessUpDuration >= _maxMessUpDuration) {
        _currentMessUpDuration = 0;
        _isMessingUp = false;
    } else {
        _currentMessUpDuration += pDeltaTime;
    }
}

void Dancer::StartWobble() {
    if (!_dancerRenderer)
        return;
    _isWobbling = true;
    SceneObject& figure = _dancerRenderer->Object();
    // A delay and a swing time of its own keep each dancer from swaying in step with the others.
    const float delay = Random::Range(WOBBLE_LEAST_DELAY, WOBBLE_MOST_DELAY);
    const float swing = Random::Range(WOBBLE_SHORTEST_SWING, DURATION);
    const Vec3 rest = figure.LocalEuler();
    const Vec3 left = rest + Vec3(0, 0, PUNCH);
    const Vec3 right = rest - Vec3(0, 0, PUNCH);
    // The first swing goes from rest to the left, just once. The endless loop then goes right and
    // back to the left, so it ends where it begins and repeats without a jump.
    Tweens()
        .Sequence()
        .Id(_wobbleID)
        .AppendInterval(delay)
        .Append(Tweens().Rotate(figure, left, swing).Ease(Ease::InOutSine))
        .OnComplete([this, &figure, left, right, swing] {
            // The opening sequence gives up the ID before the loop takes it, so that from now on
            // the ID stands for the loop alone.
            TweenFactory::Kill(_wobbleID);
            Tweens()
                .Sequence()
                .Id(_wobbleID)
                .Append(Tweens().Rotate(figure, right, swing).Ease(Ease::InOutSine))
                .Append(Tweens().Rotate(figure, left, swing).Ease(Ease::InOutSine))
                .Loops(Tween::FOREVER);
        });
}

void Dancer::StopWobble() {
    _isWobbling = false;
    TweenFactory::Kill(_wobbleID);
    // Killing the tween leaves the figure at whatever tilt it had, so its rotation is reset by
    // hand.
    if (_dancerRenderer)
        _dancerRenderer->Object().SetLocalRotation({});
}

void Dancer::Teardown() {
    if (_dancerRenderer)
        _dancerRenderer->KillAnimation(DancerID);
    TweenFactory::Kill(_wobbleID);
}

void DancingPlayer::Init() {
    // Set before the base Init, which builds the wobble's ID from it.
    DancerID = "_PLAYER";
    Dancer::Init();
    _lights->OnLightSwitched.Add(*this, [this](Lights::LightColour pColour) { UpdatePlayerState(pColour); });
}

void DancingPlayer::UpdatePlayerState(Lights::LightColour pColour) {
    // Any colour other than red and green leaves the dancer as he is.
    if (pColour == Lights::LightColour::Red)
        SetState(DancerState::Freezing);
    else if (pColour == Lights::LightColour::Green)
        SetState(DancerState::Moving);
}

void DancingPlayer::UpdateMessingUpDuration(float pDeltaTime) {
    Dancer::UpdateMessingUpDuration(pDeltaTime);
    // The light may have switched during the slip, so the current colour decides: red freezes the
    // player again, green lets him dance.
    if (!_isMessingUp)
        UpdatePlayerState(_lights->CurrentLightColour());
}

void DancingPlayer::Teardown() {
    Dancer::Teardown();
    // The handler captures this object, so it must not outlive it.
    if (_lights)
        _lights->OnLightSwitched.Remove(*this);
}

void DancingOpponent::Init() {
    Dancer::Init();
    if (_outIconCanvas)
        if (auto* model = _outIconCanvas->GetComponentInChildren<Model>())
            _outIcon = model->GetMaterial("Out");
    // The icon starts fully transparent and is faded in by Kill. The icon is optional: without its
    // canvas or material, the methods that use it do nothing or report an alpha of 0.
    if (_outIcon)
        _outIcon->SetColor("_Color", Color{1, 1, 1, 0});
    IsAlive = true;
}

void DancingOpponent::UpdateDancer(float pDeltaTime) {
    Dancer::UpdateDancer(pDeltaTime);
    // Turns the icon towards the camera at each update, as both may have moved.
    if (_outIconCanvas && _camera)
        _outIconCanvas->LookAt(_camera->Object().Position());
}

void DancingOpponent::StartMessingUp() {
    Dancer::StartMessingUp();
    // Counted as a slip starts but compared with the limit as it ends, so the last slip is played
    // to its end before the opponent falls.
    ++_currentMessUpCount;
}

void DancingOpponent::UpdateMessingUpDuration(float pDeltaTime) {
    Dancer::UpdateMessingUpDuration(pDeltaTime);
    if (_isMessingUp)
        return;
    if (_currentMessUpCount >= MAX_MESS_UPS)
        SetState(DancerState::Dead);
    else
        OnResetState(IndexInOpponentsArray);
}

void DancingOpponent::Kill() {
    Dancer::Kill();
    // Out at once, although the body still takes a second to disappear: a delay of 0.5 and a
    // sinking of 0.5.
    IsAlive = false;
    SetOutIconVisibility(true);
    // Measured from the present height: an opponent at 0 sinks to -10, and Respawn adds the same
    // 10 to bring him back to 0.
    const float sunk = Object().LocalPosition().y - SINK_DEPTH;
    Tweens()
        .Sequence()
        .Id(TWEEN_ID_OUT)
        .Insert(SINK_DELAY, Tweens().Move(Object(), Axis::Y, sunk, SINK_SECONDS).Ease(Ease::InBack))
        .OnComplete([this] {
            // Set only when the sinking is complete, because Respawn raises him by the full depth
            // only if this is true.
            _isOffScreen = true;
            if (IsChallengeMode)
                SetActive(false);
        });
}

void DancingOpponent::Respawn() {
    OnRespawn(IndexInOpponentsArray);
    // In challenge mode the fallen opponent was switched off, so he has to be active again before
    // he is animated.
    if (!Object().ActiveSelf())
        SetActive(true);
    SetOutIconVisibility(false);
    Dancer::Respawn();
    if (_isOffScreen)
        Tweens()
            .Move(Object(), Axis::Y, Object().LocalPosition().y + SINK_DEPTH, RISE_SECONDS)
            .Ease(Ease::InOutBack)
            .Id(TWEEN_ID_OUT)
            .OnComplete([this] { _isOffScreen = false; });
    // The rise takes 0.5 seconds, but he counts as alive only after 1.5, with a fresh count of
    // slips. The reset call comes last, so that whoever handles it finds him alive.
    After(RETURN_SECONDS, [this] {
        IsAlive = true;
        _currentMessUpCount = 0;
        OnResetState(IndexInOpponentsArray);
    });
}

float DancingOpponent::OutIconAlpha() const {
    return _outIcon ? _outIcon->GetColor("_Color").a : 0;
}

void DancingOpponent::SetOutIconVisibility(bool pIsVisible) {
    if (!_outIcon)
        return;
    Material* icon = _outIcon;
    // Starts from the alpha the icon has now, so a change of direction midway goes on without a
    // jump. The lambdas hold the material and not the opponent.
    Tweens()
        .To([icon] { return icon->GetColor("_Color").a; },
            [icon](float pAlpha) {
                icon->SetColor("_Color", Color{1, 1, 1, pAlpha});
            },
            pIsVisible ? 1 : 0, OUT_ICON_SECONDS)
        .Ease(Ease::Linear)
        .Id(TWEEN_ID_OUT);
}

void DancingOpponent::Pause() {
    Dancer::Pause();
    // The sinking, the rise and the icon's fade carry this ID instead of the dancer's, so the base
    // class does not reach them.
    TweenFactory::Pause(TWEEN_ID_OUT);
}

void DancingOpponent::Unpause() {
    Dancer::Unpause();
    TweenFactory::Play(TWEEN_ID_OUT);
}

void DancingOpponent::Teardown() {
    Dancer::Teardown();
    TweenFactory::Kill(TWEEN_ID_OUT);
}

} // namespace Quillon::Kinetra
