/*
 * Plays the catch game by itself through the same inputs a user has: tilt, taps, keys or the Jump
 * button. PlayUntil lets Act make at most one move per check of the condition, and only while the
 * player is idle. With the screen reader it goes by the spoken callouts alone; otherwise it looks
 * at the items in flight.
 */
#include "support/scripted_catcher.h"

#include "engine/core/clock.h"

namespace Quillon::Kinetra {
namespace {

constexpr float REACTION_SECONDS = 0.3f;
constexpr float ALERT_SECONDS = CatchItem::ALERT_TIMING * CatchItem::THROW_DURATION;
constexpr float GONE_SECONDS = 3.3f;

} // namespace

Catch& OpenCatch(App& pApp, int pDifficulty) {
    pApp.Become(0).Open(ViewName::ViewGameCatch, pDifficulty);
    return *Handle(Scene::FindComponent<Catch>());
}

void ScriptedCatcher::PlayUntil(const std::function<bool()>& pCondition, float pSeconds) {
    // Act runs only while the condition fails, and the comma then yields false so that time moves
    // on.
    _app.AdvanceUntil([&] { return pCondition() || (Act(), false); }, pSeconds);
}

void ScriptedCatcher::Act() {
    // Ends the tilt of an earlier jump, so that each jump is a fresh movement.
    _app.Tilt({0, 0, -1});
    if (!_game || _game->Player().State() != CatchPlayer::PlayerState::Idle)
        return;
    if (_way == Way::ScreenReader) {
        // _heard persists between calls, so each spoken line counts once. A callout read at 10.0 s
        // brings the jump at the first idle check from 10.3 s on.
        for (; _heard < _app.spoken.size(); ++_heard)
            if (_app.spoken[_heard] == Constants::CALLOUT_CATCH_JUMP)
                _jumpAt = Time::SinceStart() + REACTION_SECONDS;
        if (_jumpAt && Time::SinceStart() >= *_jumpAt) {
            _jumpAt.reset();
            Jump();
        }
        return;
    }

    // The next thing to arrive decides: go to it, or step out of a balloon's way.
    const int lane = _game->Player().CurrentLanePosition();
    for (const auto& item : _game->Items()) {
        if (item->HasBeenCaught || item->SecondsInFlight() > GONE_SECONDS)
            continue;
        if (item->CatchItemType() == CatchItem::ItemType::Balloon) {
            // From lane 0 the only way out is to the right; from any other lane it steps left.
            if (item->Lane() == lane)
                Step(lane == 0);
        } else if (item->Lane() != lane) {
            Step(item->Lane() > lane);
        } else if (item->CatchItemType() == CatchItem::ItemType::Football && item->SecondsInFlight() > ALERT_SECONDS) {
            Jump();
        }
        // Only the first item still in play counts, even when it calls for no move.
        return;
    }
}

void ScriptedCatcher::Jump() {
    if (_way == Way::Motion)
        _app.Tilt({1.5f, 1.5f, -1});
    else if (_way == Way::Pointer)
        _app.Touch("Jump");
    else
        Strike(KeyCode::Space);
}

void ScriptedCatcher::Step(bool pRight) {
    if (_way == Way::Keys)
        Strike(pRight ? KeyCode::RightArrow : KeyCode::LeftArrow);
    else
        _app.Tap({pRight ? 0.8f : 0.2f, 0.5f});
}

void ScriptedCatcher::Strike(KeyCode pKey) {
    // Driver::Key would step frames between down and up, but this runs inside AdvanceUntil's
    // condition, so both are sent at once.
    _app.SetKey(pKey, true);
    _app.SetKey(pKey, false);
}

} // namespace Quillon::Kinetra
