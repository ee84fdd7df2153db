#pragma once

#include "engine/tween/tweens.h"

#include <array>

namespace Quillon {

/// A tween or a sequence behind its Tween handle. Every kind of value travels as up to four numbers.
struct TweenState {
    using Value = std::array<float, 4>;
    enum class Motion { Glide, Punch, Shake };

    struct Child {
        float at;
        std::shared_ptr<TweenState> tween;
    };

    /// Makes a state that the engine advances from its next update on.
    static std::shared_ptr<TweenState> Launch(Lifetime pOwner);

    /// Moves to a time counted from before the delay. pRoot is the outermost sequence, or this.
    void Seek(double pTime, const TweenState& pRoot);
    double TotalSeconds() const;
    bool IsOver() const { return killed || done || !owner.IsAlive(); }
    /// Settles the start and end values, for From.
    void TurnAround();

    Lifetime owner;
    std::optional<Lifetime> target;
    TweenId id;

    std::function<Value()> get;
    std::function<void(const Value&)> set;
    /// Runs just before the start value is read.
    Action prepare;
    Value start{}, end{};
    Motion motion = Motion::Glide;
    int vibrato = 0;
    Ease ease = Ease::OutQuad;
    Curve curve;

    float duration = 0;
    float delay = 0;
    /// Value units in one unit of speed.
    float speedUnit = 1;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    bool speedBased = false;
    bool hasStart = false;

    /// In order of time, then of insertion.
    std::vector<Child> children;
    float lastAppendedAt = 0;

    Action onStart, onUpdate, onComplete;

    double elapsed = 0;
    int lap = 0;
    bool started = false, done = false, killed = false, paused = false, nested = false;

private:
    void Begin();
    void Apply(double pTime, bool pBackward, const TweenState& pRoot);
    void ApplyBackward(double pTime, const TweenState& pRoot);
    void Rewind();
    float Progress(float pT, size_t pAxis) const;
};

} // namespace Quillon
