/*
 * Moves the player's figure through a small set of states: input is taken while idle, a hop or
 * jump keeps its state until its tweens complete, and a balloon cuts either short. Movements run
 * under TWEEN_PLAYER and the timer of ShowFeeling under the component's own id, so one can be
 * killed without the other. Whether a touched item counts as caught is left to the listeners of
 * ObjectCollision, and Touch acts on their answer.
 */
#include "games/catch/catch_player.h"

#include "engine/core/random.h"

namespace Quillon::Kinetra {

namespace {

constexpr float JUMP_HEIGHT = 4.5f;
constexpr float JUMP_DELAY = 0.5f;
constexpr float JUMP_TIME = 0.5f;
constexpr float JUMP_HOLD_LENGTH = 0.25f;
constexpr float HOP_HEIGHT = 0.5f;
constexpr float HOP_TWIST_AMOUNT = 10;
constexpr float SLIDE_TIME = 0.5f;
constexpr float FEELING_SECONDS = 1.5f;
constexpr float CLIP_FADE_SECONDS = 0.08f;
constexpr float SHADOW_HEIGHT = 0.1f;

constexpr int FACE_USUAL = 0;
constexpr int FACE_SURPRISED = 1;
constexpr int FACE_DELIGHTED = 3;
constexpr int FACE_SAD = 6;

const Curve THERE_AND_BACK{{0, 0}, {0.5f, 1}, {1, 0}};

} // namespace

void CatchPlayer::OnCreated() {
    _catchParticles = GameAssets::MakeEffect("CatchSparkles", Object());
    _splashParticles = GameAssets::MakeEffect("CatchSplash", Object());
    _trigger->OnEnter.Add(*this, [this](BoxTrigger& pOther) {
        if (auto* item = pOther.Object().GetComponent<CatchItem>())
            Touch(*item);
    });
}

// The starting position is an index into the lanes, not an x: with lanes {-15, 0, 15}, 1 stands at
// x = 0. It must be a valid index, as it is used unchecked.
void CatchPlayer::Initialize(std::vector<int> pLanes, int pStartingLanePosition) {
    _lanes = std::move(pLanes);
    _currentLanePosition = pStartingLanePosition;
    const Vec3 position = Object().LocalPosition();
    Object().SetLocalPosition({static_cast<float>(_lanes[_currentLanePosition]), position.y, position.z});
}

void CatchPlayer::SetAppearance(const AvatarAppearance& pAppearance) {
    _avatarRenderer->SetAppearance(pAppearance);
    _shadow = _avatarRenderer->Mount().FindDeepChild("Shadow");
    if (Animator* animator = _avatarRenderer->GetAnimator())
        animator->SetController(CATCH_ASSETS.LoadClips("CatchController"));
}

// The shadow belongs to the figure and would rise with it, so it is put back to ground height each
// frame.
void CatchPlayer::OnLateUpdate(float) {
    if (_shadow)
        _shadow->SetPosition({Object().Position().x, SHADOW_HEIGHT, Object().Position().z});
}

void CatchPlayer::MovePlayer(InputDirection pDirection) {
    if (_state != PlayerState::Idle)
        return;
    if (pDirection == InputDirection::Up)
        Jump();
    else if (pDirection == InputDirection::Left || pDirection == InputDirection::Right)
        StepLane(pDirection == InputDirection::Left ? -1 : 1);
}

// Counted from the call, the figure leaves the ground at 0.5 s, is at the top from 0.75 to 1 s and
// lands at 1.25 s. An item's alert comes 2 s into its flight and the item is overhead at 3 s, so a
// jump begun right at the alert is still at the top until then.
void CatchPlayer::Jump() {
    _state = PlayerState::Jump;
    PlayAnimation(CatchPlayerAnimation::JumpCatch);
    Tweens()
        .Move(Object(), Axis::Y, JUMP_HEIGHT, JUMP_TIME / 2)
        .Delay(JUMP_DELAY)
        .Ease(Ease::OutCubic)
        .Id(TWEEN_PLAYER)
        .OnComplete([this] { LandJump(); });
}

// A step beyond the outer lanes is dropped before the state changes, so the player stays idle and
// can move at once.
void CatchPlayer::StepLane(int pStep) {
    const int lane = _currentLanePosition + pStep;
    if (lane < 0 || lane >= std::ssize(_lanes))
        return;
    // Changed as the hop begins, so a player knocked over half-way comes down in the lane being
    // entered.
    _currentLanePosition = lane;
    _state = PlayerState::Slide;
    PlayAnimation(CatchPlayerAnimation::HopLane);
    Tweens()
        .Sequence()
        .Id(TWEEN_PLAYER)
        .Join(Tweens().Move(Object(), Axis::X, static_cast<float>(_lanes[lane]), SLIDE_TIME).Ease(Ease::InOutSine))
        .Join(Tweens().Move(Object(), Axis::Y, HOP_HEIGHT, SLIDE_TIME).Ease(THERE_AND_BACK))
        .Join(Tweens()
                  .Rotate(Object(), {0, -HOP_TWIST_AMOUNT * static_cast<float>(pStep), 0}, SLIDE_TIME)
                  .Ease(THERE_AND_BACK))
        .OnComplete([this] { _state = PlayerState::Idle; });
}

// Reached from the top of a jump and, through Touch, from a balloon hit at any moment. The state
// tells which: a knocked player falls at once, without the hold at the top.
void CatchPlayer::LandJump() {
    const bool knocked = _state == PlayerState::Knocked;
    if (knocked)
        PlayAnimation(CatchPlayerAnimation::KnockOver);
    // A hit may come during a jump or hop, whose tweens would otherwise go on moving the figure
    // and set it idle too early.
    TweenFactory::Kill(TWEEN_PLAYER);
    // Down onto the lane, also from half-way through a hop.
    const Vec3 ground{static_cast<float>(_lanes[_currentLanePosition]), 0, Object().LocalPosition().z};
    // A hop that was cut short leaves its twist behind.
    Object().SetLocalEuler({});
    Tweens()
        .Move(Object(), ground, JUMP_TIME / 2)
        .Delay(knocked ? 0 : JUMP_HOLD_LENGTH)
        .Ease(Ease::InQuad)
        .Id(TWEEN_PLAYER)
        .OnComplete([this] { AvatarJumpCompleted(); });
}

// After a knock the player stays down for the length of the clip and takes no input until then.
// Without an animator there is no clip to wait for.
void CatchPlayer::AvatarJumpCompleted() {
    const Animator* animator = _avatarRenderer->GetAnimator();
    if (_state != PlayerState::Knocked || !animator) {
        _state = PlayerState::Idle;
        return;
    }
    Tweens()
        .DelayedCall(animator->Controller()->Length(animator->CurrentState()),
                     [this] {
                         _state = PlayerState::Idle;
                         SetExpression(FACE_USUAL);
                     })
        .Id(TWEEN_PLAYER);
}

void CatchPlayer::Touch(CatchItem& pItem) {
    ObjectCollision(pItem);
    if (!pItem.HasBeenCaught)
        return;
    const bool isBalloon = pItem.CatchItemType() == CatchItem::ItemType::Balloon;
    ParticleEffect& burst = isBalloon ? *_splashParticles : *_catchParticles;
    burst.Object().SetPosition(pItem.Object().Position());
    burst.Play();
    if (isBalloon) {
        // Set before LandJump, which reads it to choose the fall. A football or coin leaves the
        // state alone, so the jump or hop goes on.
        _state = PlayerState::Knocked;
        SetExpression(Random::Pick(std::array{FACE_SAD, FACE_SURPRISED}));
        LandJump();
    } else {
        ShowFeeling(FACE_DELIGHTED);
    }
    pItem.Consume();
}

void CatchPlayer::MissedFootball() {
    _missedBallAnimation->PlayAnimation();
    ShowFeeling(FACE_SAD);
}

// Under an id of its own, because a landing kills the movements' and would leave the face as it is.
void CatchPlayer::ShowFeeling(int pCell) {
    SetExpression(pCell);
    // The timer of an earlier feeling would cut this one short.
    TweenFactory::Kill(*this);
    Tweens().DelayedCall(FEELING_SECONDS, [this] { SetExpression(FACE_USUAL); }).Id(*this);
}

void CatchPlayer::PlayAnimation(CatchPlayerAnimation pAnimation) {
    if (Animator* animator = _avatarRenderer->GetAnimator())
        animator->CrossFade(EnumName(pAnimation), CLIP_FADE_SECONDS);
}

// The tweens of both ids and the animator have to stop together, or the clip would run ahead of
// the movement.
void CatchPlayer::Pause(bool pPause) {
    for (const TweenId& id : {TweenId(TWEEN_PLAYER), TweenId(*this)})
        pPause ? TweenFactory::Pause(id) : TweenFactory::Play(id);
    _missedBallAnimation->Pause(pPause);
    if (Animator* animator = _avatarRenderer->GetAnimator())
        animator->SetEnabled(!pPause);
}

} // namespace Quillon::Kinetra
