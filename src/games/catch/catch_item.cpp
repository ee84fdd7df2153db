#include "games/catch/catch_item.h"

#include "engine/input/input.h"
#include "engine/world/box_trigger.h"

namespace Quillon::Kinetra {

namespace {

constexpr float KILL_WAIT_TIME = 0.25f;
constexpr float SPIN_DEGREES = 5 * 360;
constexpr float GROW_SECONDS = 0.3f;

// From the thrower's feet, with x toward the middle lane. Upright the view is narrow, so the outer throwers pull
// their items inward to keep them in sight.
struct Pullback {
    Vec3 start, end;
};
constexpr Pullback LANDSCAPE_PULLBACK{{0, 6.6f, 1.2f}, {0, 6.5f, -0.8f}};
constexpr Pullback PORTRAIT_PULLBACK{{0.5f, 6.6f, 1.2f}, {0.9f, 6.5f, -0.8f}};
constexpr Vec3 PULLBACK_END = LANDSCAPE_PULLBACK.end;

// Heights over the flight. A high one passes above a standing player's head and within a jump's reach.
const Curve HIGH_FLIGHT{{0, PULLBACK_END.y}, {0.1f, 10.6f}, {0.42f, 15.5f}, {0.68f, 13}, {0.82f, 10.6f}, {1, 0.8f}};
const Curve LOW_FLIGHT{{0, PULLBACK_END.y}, {0.1f, 8.6f}, {0.36f, 11}, {0.75f, 5}, {1, 0.8f}};
/// It is over its lane early, so that the player can tell which.
const Curve X_POS_CURVE{{0, 0}, {0.15f, 0.36f}, {0.6f, 1}};

constexpr float TARGET_START_SCALE = 1.7f;
/// The shares of the flight between which a jump that is begun gets there in time.
constexpr Vec2 JUMP_WINDOW{0.42f, 0.64f};

} // namespace

void CatchItem::OnCreated() {
    _flightParticles = GameAssets::MakeEffect("CatchTrail", Object());
}

void CatchItem::Windup(int pLane, Vec3 pThrower, Vec3 pCatcher) {
    _lane = pLane;
    _thrower = pThrower;
    _catcher = pCatcher;
    const Pullback& pullback = Screen::Width() < Screen::Height() ? PORTRAIT_PULLBACK : LANDSCAPE_PULLBACK;
    // -1 in the left lane, 0 in the middle and 1 in the right.
    const auto inward = static_cast<float>(1 - pLane);
    _pullbackStart = pullback.start.Scaled({inward, 1, 1});
    _pullbackEnd = pullback.end.Scaled({inward, 1, 1});
    Object().SetPosition(_thrower + _pullbackStart);
    Tweens().Scale(_tossedObject, 0, GROW_SECONDS).From().Ease(Ease::OutBack).Id(*this);
    MarkGround();
}

void CatchItem::OnUpdate(float pDeltaTime) {
    if (_paused || HasBeenCaught)
        return;
    const bool wasInFlight = SecondsInFlight() >= 0;
    _age += pDeltaTime;
    const float share = SecondsInFlight() / THROW_DURATION;
    if (share < 0) {
        Object().SetPosition(_thrower +
                             Lerp(_pullbackStart, _pullbackEnd, Eased(Ease::InOutSine, _age / WINDUP_DURATION)));
    } else {
        if (!wasInFlight)
            _flightParticles->Play();
        Fly(std::min(share, 1.f));
    }
    MarkGround();
    if (share > ALERT_TIMING && !std::exchange(_alertSent, true))
        OnAlertCatch(*this);
    if (share >= 1)
        OnCompletedPath(*this);
}

void CatchItem::Fly(float pShare) {
    const Vec3 from = _thrower + _pullbackEnd;
    const Vec3 point{Lerp(from.x, _catcher.x, X_POS_CURVE.Evaluate(pShare)),
                     (_fliesHigh ? HIGH_FLIGHT : LOW_FLIGHT).Evaluate(pShare),
                     Lerp(from.z, _catcher.z, pShare / ARRIVAL_TIMING)};
    // A football tumbles end over end and a coin twirls, which shows their shapes to the camera behind them.
    const Vec3 axis = _type == ItemType::Coin ? Vec3(0, 1, 0) : Vec3(0, 0, 1);
    _tossedObject->SetLocalRotation(Quat::AngleAxis(pShare * SPIN_DEGREES, axis));
    Object().SetPosition(point);
}

// The shadow runs beneath the item toward a ring that closes where it will arrive.
void CatchItem::MarkGround() {
    const float share = SecondsInFlight() / THROW_DURATION;
    _shadow->SetPosition(Object().Position().Scaled({1, 0, 1}));
    _shadow->SetActive(share >= 0);
    _target->SetPosition(_catcher);
    _target->SetActive(share < ARRIVAL_TIMING);
    _target->SetLocalScale(
        Lerp(TARGET_START_SCALE, 1.f, Clamp01(_age / (WINDUP_DURATION + ALERT_TIMING * THROW_DURATION))));
    if (_jumpCue)
        _jumpCue->SetActive(share > JUMP_WINDOW.x && share < JUMP_WINDOW.y);
}

void CatchItem::Consume() {
    Object().GetComponent<BoxTrigger>()->SetEnabled(false);
    _flightParticles->Clear();
    for (SceneObject* part : {_tossedObject.Get(), _shadow.Get(), _target.Get()})
        part->SetActive(false);
    Tweens().DelayedCall(KILL_WAIT_TIME, [this] { OnCompletedPath(*this); }).Id(*this);
}

void CatchItem::Pause(bool pPause) {
    _paused = pPause;
    pPause ? TweenFactory::Pause(*this) : TweenFactory::Play(*this);
    _flightParticles->SetPaused(pPause);
}

} // namespace Quillon::Kinetra
