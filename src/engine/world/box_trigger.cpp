/*
 * Finds which boxes began or ceased to overlap and tells their listeners. Enabled boxes join one
 * shared list, and UpdateTriggers runs a step over it: first the boxes are measured, then those
 * with listeners are tested against the others. Each box remembers its last place and the boxes it
 * touches, so that a change can be told from a lasting overlap.
 */
#include "engine/world/box_trigger.h"

#include "engine/core/per_run.h"
#include "engine/frame_steps.h"

namespace Quillon {

class TriggerRunner {
public:
    void Step() {
        std::erase_if(active, [](const auto& pBox) { return !pBox || !pBox->IsActiveAndEnabled(); });
        for (const auto& box : active)
            Measure(*box);
        teleported = false;
        // The count is fixed and the handle copied, because a listener may enable a box and so
        // make the list grow.
        for (size_t i = 0, count = active.size(); i < count; ++i)
            if (const auto box = active[i]; IsLive(box) && (box->OnEnter.HasListeners() || box->OnExit.HasListeners()))
                Detect(box, count);
    }

    std::vector<Handle<BoxTrigger>> active;
    bool teleported = false;

private:
    // A box without _hasMoved has not been measured since it was enabled, so its places mean
    // nothing yet.
    static bool IsLive(const Handle<BoxTrigger>& pBox) { return pBox && pBox->IsActiveAndEnabled() && pBox->_hasMoved; }

    void Measure(BoxTrigger& pBox) const {
        const Vec3 now = pBox.Object().TransformPoint(pBox.center);
        // The way is the object's, so that a box that only changes its shape sweeps nothing.
        const Vec3 origin = pBox.Object().Position();
        // If the object went from x = 2 to 5 and the center is now at 6, the box came from 3. A
        // new or teleported box starts where it is.
        pBox._before = pBox._hasMoved && !teleported ? now - (origin - pBox._origin) : now;
        pBox._now = now;
        pBox._origin = origin;
        const Vec3 half = pBox.size.Scaled(pBox.Object().WorldScale()) / 2;
        // A negative scale would otherwise give a negative reach.
        pBox._half = {std::abs(half.x), std::abs(half.y), std::abs(half.z)};
        pBox._hasMoved = true;
    }

    /// Whether the boxes overlap at some moment from pSince (0 is the last frame) to now (1).
    static bool Meet(const BoxTrigger& pA, const BoxTrigger& pB, float pSince) {
        // Treats pB as still and lets pA make the whole relative way.
        const Vec3 start = pA._before - pB._before;
        const Vec3 way = pA._now - pB._now - start;
        const Vec3 reach = pA._half + pB._half;
        float first = pSince, last = 1;
        for (int axis = 0; axis < 3; ++axis) {
            if (way[axis] == 0) {
                if (std::abs(start[axis]) >= reach[axis])
                    return false;
                continue;
            }
            // The moments at which this axis starts and stops overlapping. A start of -5, a way of
            // 10 and a reach of 1 give 0.4 and 0.6: a meeting since 0, but none at 1.
            const float a = (-reach[axis] - start[axis]) / way[axis];
            const float b = (reach[axis] - start[axis]) / way[axis];
            first = std::max(first, std::min(a, b));
            last = std::min(last, std::max(a, b));
        }
        return first <= last;
    }

    // Any listener may hide or destroy either box, so both are checked again after each call.
    void Detect(const Handle<BoxTrigger>& pBox, size_t pCount) {
        std::erase_if(pBox->_touching, [](const auto& pOther) { return !IsLive(pOther); });
        for (size_t i = 0; i < pCount && IsLive(pBox); ++i) {
            const Handle<BoxTrigger> other = active[i];
            if (!IsLive(other))
                continue;
            bool touching = std::ranges::count(pBox->_touching, other) > 0;
            if (!touching && Meet(*pBox, *other, 0) && !pBox->Object().IsWithin(other->Object()) &&
                !other->Object().IsWithin(pBox->Object())) {
                touching = true;
                // Noted before the call, so that OnDisabled can take it out again if the listener
                // hides a box.
                pBox->_touching.push_back(other);
                pBox->OnEnter(*other);
            }
            // Tests the present moment alone, so a box that flew right through raises OnEnter and
            // OnExit in the same step.
            if (touching && IsLive(pBox) && IsLive(other) && !Meet(*pBox, *other, 1)) {
                std::erase(pBox->_touching, other);
                pBox->OnExit(*other);
            }
        }
    }
};

namespace {

PerRun<TriggerRunner> s_Runner;

} // namespace

void BoxTrigger::Teleported() {
    s_Runner->teleported = true;
}

void BoxTrigger::OnEnabled() {
    // A box disabled and enabled again between two steps is still in the list.
    if (std::ranges::count(s_Runner->active, Handle(this)) == 0)
        s_Runner->active.emplace_back(this);
}

void BoxTrigger::OnDisabled() {
    _hasMoved = false;
    _touching.clear();
    // The others forget this box too, so that they report it anew if it comes back before the next
    // step.
    for (const auto& other : s_Runner->active)
        if (other)
            std::erase(other->_touching, Handle(this));
}

void FrameSteps::UpdateTriggers() {
    s_Runner->Step();
}

} // namespace Quillon
