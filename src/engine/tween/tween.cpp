/*
 * Sets up and steers a tween through its handle. Copies of a Tween share one TweenState, so the
 * copy that a chained call returns still changes the same tween, and an empty handle ignores the
 * calls. Sequences rest on Insert, which Append, Join and the callback calls use; duration is the
 * end so far, and lastAppendedAt is where the newest appended step starts.
 */
#include "engine/tween/tween_state.h"

namespace Quillon {
namespace {

/// Sets a field, unless the handle is empty.
template <class Field, class Value>
void Assign(const std::shared_ptr<TweenState>& pState, Field TweenState::*pField, Value pValue) {
    if (pState)
        (*pState).*pField = std::move(pValue);
}

} // namespace

Tween Tween::Ease(Quillon::Ease pEase) {
    Assign(_state, &TweenState::ease, pEase);
    return *this;
}

Tween Tween::Ease(Curve pCurve) {
    Assign(_state, &TweenState::curve, std::move(pCurve));
    return *this;
}

Tween Tween::Id(TweenId pId) {
    Assign(_state, &TweenState::id, std::move(pId));
    return *this;
}

Tween Tween::Delay(float pSeconds) {
    Assign(_state, &TweenState::delay, std::max(pSeconds, 0.f));
    return *this;
}

Tween Tween::Loops(int pCount, LoopType pType) {
    // Any negative count means without end, and 0 still plays once.
    Assign(_state, &TweenState::loops, pCount < 0 ? FOREVER : std::max(pCount, 1));
    Assign(_state, &TweenState::loopType, pType);
    return *this;
}

Tween Tween::Relative() {
    Assign(_state, &TweenState::relative, true);
    return *this;
}

Tween Tween::From() {
    if (_state)
        _state->TurnAround();
    return *this;
}

Tween Tween::SpeedBased() {
    Assign(_state, &TweenState::speedBased, true);
    return *this;
}

Tween Tween::OnStart(Action pCallback) {
    Assign(_state, &TweenState::onStart, std::move(pCallback));
    return *this;
}

Tween Tween::OnUpdate(Action pCallback) {
    Assign(_state, &TweenState::onUpdate, std::move(pCallback));
    return *this;
}

Tween Tween::OnComplete(Action pCallback) {
    Assign(_state, &TweenState::onComplete, std::move(pCallback));
    return *this;
}

Tween Tween::Insert(float pAt, const Tween& pTween) {
    if (!_state || !pTween._state)
        return *this;
    TweenState& child = *pTween._state;
    child.nested = true;
    // A sequence has to know how long its members are.
    child.speedBased = false;
    // A count below 1 becomes one pass, for the same reason.
    child.loops = std::max(child.loops, 1);
    auto& children = _state->children;
    // Keeps the members sorted by start; of equal starts, the one inserted earlier stays ahead.
    children.insert(std::ranges::upper_bound(children, pAt, {}, &TweenState::Child::at), {pAt, pTween._state});
    // A member of 1 second at 1.5 extends a length of 2 to 2.5; at 0.5 it changes nothing. Its
    // length is measured now, so finish setting it up before inserting it.
    _state->duration = std::max(_state->duration, static_cast<float>(pAt + child.TotalSeconds()));
    return *this;
}

Tween Tween::Append(const Tween& pTween) {
    // Starts at the end so far, and a Join then starts beside it. Append 1 s, Append 2 s, Join 3 s
    // start at 0, 1 and 1, and the sequence lasts 4 s.
    if (_state)
        _state->lastAppendedAt = _state->duration;
    return Join(pTween);
}

Tween Tween::Join(const Tween& pTween) {
    return _state ? Insert(_state->lastAppendedAt, pTween) : *this;
}

Tween Tween::AppendInterval(float pSeconds) {
    // After a length of 2 and a pause of 0.5, a Join starts at 2, where the pause begins, and an
    // Append at 2.5.
    if (_state)
        _state->lastAppendedAt = std::exchange(_state->duration, _state->duration + pSeconds);
    return *this;
}

Tween Tween::AppendCallback(Action pCallback) {
    if (_state)
        _state->lastAppendedAt = _state->duration;
    return _state ? InsertCallback(_state->duration, std::move(pCallback)) : *this;
}

Tween Tween::InsertCallback(float pAt, Action pCallback) {
    // The callback is the completion of an otherwise empty member, which has no owner of its own.
    return Insert(pAt, Tween(std::make_shared<TweenState>()).OnComplete(std::move(pCallback)));
}

bool Tween::IsActive() const {
    return _state && !_state->IsOver();
}

void Tween::Kill() {
    Assign(_state, &TweenState::killed, true);
}

void Tween::Pause() {
    Assign(_state, &TweenState::paused, true);
}

void Tween::Play() {
    Assign(_state, &TweenState::paused, false);
}

} // namespace Quillon
