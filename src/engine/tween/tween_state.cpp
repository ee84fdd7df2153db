/*
 * Advances running tweens once per update and lets callers kill, pause or resume them by id.
 * UpdateTweens adds the frame time to each top-level state's clock and hands it to Seek, which
 * works out the lap and passes the time within it to Apply. Apply writes the value, then seeks the
 * children of a sequence with their own local times. The outermost state goes along as pRoot, so a
 * callback that kills or pauses it stops the rest of the walk.
 */
#include "engine/tween/tween_state.h"

#include "engine/core/per_run.h"
#include "engine/frame_steps.h"

#include <ranges>

namespace Quillon {
namespace {

/// Sums of frame times fall a hair short of round numbers; without this a tween would take one frame too many.
constexpr double TOLERANCE = 1e-5;
constexpr float PI = std::numbers::pi_v<float>;

PerRun<std::vector<std::shared_ptr<TweenState>>> s_Tweens;

void Call(const Action& pCallback) {
    if (pCallback)
        Log::Guarded(pCallback);
}

// A default id matches nothing; otherwise it would reach every untagged tween.
void ForEachWithId(const TweenId& pId, const std::function<void(TweenState&)>& pAction) {
    for (const auto& tween : *s_Tweens)
        if (!tween->nested && !tween->IsOver() && tween->id == pId && pId != TweenId())
            pAction(*tween);
}

} // namespace

std::shared_ptr<TweenState> TweenState::Launch(Lifetime pOwner) {
    auto state = std::make_shared<TweenState>();
    state->owner = std::move(pOwner);
    return s_Tweens->emplace_back(std::move(state));
}

// An endless tween counts as one lap: delay 1, duration 0.5 gives 2.5 for three loops and 1.5 for
// FOREVER.
double TweenState::TotalSeconds() const {
    return delay + static_cast<double>(duration) * std::max(loops, 1);
}

void TweenState::Begin() {
    started = true;
    if (get && !hasStart) {
        Call(prepare);
        start = get();
        if (relative)
            for (size_t i = 0; i < end.size(); ++i)
                end[i] += start[i];
        hasStart = true;
    }
    // Until here duration holds a speed: a distance of 300 at speed 100 with a speedUnit of 1
    // becomes 3 seconds. It has to follow the relative step above, which settles the end value.
    if (std::exchange(speedBased, false)) {
        const float distance =
            std::hypot(std::hypot(end[0] - start[0], end[1] - start[1], end[2] - start[2]), end[3] - start[3]);
        duration = duration > 0 ? distance / (duration * speedUnit) : 0;
    }
    Call(onStart);
}

void TweenState::TurnAround() {
    if (!get)
        return;
    // With a present value of 10 and an end of 4 it now runs from 4 to 10, or from 14 if relative.
    // Setting hasStart keeps Begin from reading the start again.
    start = std::exchange(end, get());
    if (relative)
        for (size_t i = 0; i < end.size(); ++i)
            start[i] += end[i];
    hasStart = true;
    set(start);
}

void TweenState::Seek(double pTime, const TweenState& pRoot) {
    if (target && !target->IsAlive())
        killed = true;
    if (done || killed || pTime + TOLERANCE < delay)
        return;
    if (!started)
        Begin();

    const double time = pTime - delay + TOLERANCE;
    const bool endless = loops == Tween::FOREVER;
    // With delay 1, duration 0.5 and three loops, time 2.2 gives two laps over and 0.2 into the
    // third. With no duration a finite tween finishes at once, and an endless one stays on its
    // lap.
    const int lapsOver = duration > 0 ? static_cast<int>(time / duration) : endless ? lap : loops;
    const bool finished = !endless && lapsOver >= loops;
    const int wantedLap = finished ? loops - 1 : lapsOver;
    const auto backward = [this] { return loopType == LoopType::Yoyo && lap % 2 == 1; };

    // Laps skipped by a long frame are still played to their end, so that their children's
    // callbacks run. A forward yoyo lap is not rewound, as the way back ignores done.
    for (; lap < wantedLap && !pRoot.IsOver(); ++lap) {
        Apply(duration, backward(), pRoot);
        if (loopType == LoopType::Restart || backward())
            Rewind();
    }
    if (pRoot.IsOver())
        return;
    Apply(finished ? duration : std::max(0.0, pTime - delay - static_cast<double>(lap) * duration), backward(), pRoot);
    if (!pRoot.IsOver())
        Call(onUpdate);
    // A pause from a callback may have left later children unplayed, so the tween stays unfinished
    // and seeks the same time again once resumed.
    if (finished && !pRoot.IsOver() && !pRoot.paused) {
        done = true;
        Call(onComplete);
    }
}

void TweenState::Apply(double pTime, bool pBackward, const TweenState& pRoot) {
    if (pBackward) {
        ApplyBackward(duration - pTime, pRoot);
        return;
    }
    if (set) {
        const float t = duration > 0 ? Clamp01(static_cast<float>(pTime / duration)) : 1;
        Value value;
        for (size_t i = 0; i < value.size(); ++i)
            value[i] = motion == Motion::Glide ? std::lerp(start[i], end[i], Progress(t, i))
                                               : start[i] + end[i] * Progress(t, i);
        set(value);
    }
    // By index, since a callback may append to its own sequence.
    for (size_t i = 0; i < children.size() && children[i].at <= pTime + TOLERANCE; ++i) {
        if (pRoot.IsOver() || pRoot.paused)
            break;
        children[i].tween->Seek(pTime - children[i].at, pRoot);
    }
}

// On the way back a sequence only moves values; its callbacks belong to the way there.
void TweenState::ApplyBackward(double pTime, const TweenState& pRoot) {
    if (set && hasStart && (!target || target->IsAlive()))
        Apply(pTime, false, pRoot);
    // Later children go first, so where two move the same value the earlier one, written last,
    // wins. Those not yet reached on the way back keep their end values.
    for (const Child& child : children | std::views::reverse)
        if (const double time = pTime - child.at - child.tween->delay; time < child.tween->duration)
            child.tween->ApplyBackward(std::max(time, 0.0), pRoot);
}

// Leaves started and hasStart alone: a new lap reuses the start values, and onStart does not run
// again.
void TweenState::Rewind() {
    for (const Child& child : children) {
        child.tween->done = false;
        child.tween->lap = 0;
        child.tween->Rewind();
    }
}

float TweenState::Progress(float pT, size_t pAxis) const {
    if (motion == Motion::Glide)
        return curve.IsEmpty() ? Eased(ease, pT) : curve.Evaluate(pT);
    const float swings = std::max(2.f, std::round(vibrato * duration));
    // A shake runs each axis at a pace of its own, so that it does not look like a punch along the diagonal.
    const float pace = motion == Motion::Shake ? 1 + 0.37f * pAxis : 1;
    // Swings are half waves that fade to zero, which brings the value back to its start. Vibrato
    // 10 over 0.5 seconds makes 5; a punch at t = 0.1 stands at 0.9 of its strength.
    return std::sin(pT * swings * pace * PI) * (1 - pT);
}

void FrameSteps::UpdateTweens(float pSeconds) {
    auto& tweens = *s_Tweens;
    // The count is taken beforehand, so tweens launched by a callback wait for the next update.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        TweenState& tween = *tweens[i];
        if (tween.nested || tween.paused || tween.IsOver())
            continue;
        tween.elapsed += pSeconds;
        try {
            tween.Seek(tween.elapsed, tween);
        } catch (const std::exception& error) {
            tween.killed = true;
            Log::Error(error.what());
        }
    }
    std::erase_if(tweens, [](const std::shared_ptr<TweenState>& pTween) {
        if (!pTween->nested && pTween->IsOver()) {
            // A callback may hold its own Tween, which would keep both for ever.
            pTween->onStart = pTween->onUpdate = pTween->onComplete = {};
            pTween->children.clear();
        }
        // Nested states leave the list too; from then on their sequence's children hold them.
        return pTween->nested || pTween->IsOver();
    });
}

void TweenFactory::Kill(const TweenId& pId) {
    // Just sets a flag, so a callback may call this while UpdateTweens is walking the list.
    ForEachWithId(pId, [](TweenState& pTween) { pTween.killed = true; });
}

void TweenFactory::Pause(const TweenId& pId) {
    ForEachWithId(pId, [](TweenState& pTween) { pTween.paused = true; });
}

void TweenFactory::Play(const TweenId& pId) {
    ForEachWithId(pId, [](TweenState& pTween) { pTween.paused = false; });
}

bool TweenFactory::IsTweening(const TweenId& pId) {
    bool found = false;
    ForEachWithId(pId, [&](TweenState&) { found = true; });
    return found;
}

} // namespace Quillon
