#pragma once

#include "engine/core/curve.h"
#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

namespace Quillon {

struct TweenState;

/// Tags tweens so that they can be killed, paused and resumed together: a text, or an object.
class TweenId {
public:
    TweenId() = default;
    TweenId(std::string pText) : _text(std::move(pText)) {}
    TweenId(std::string_view pText) : _text(pText) {}
    TweenId(const char* pText) : _text(pText) {}
    TweenId(const Owner& pObject) : _object(pObject.Life()) {}
    bool operator==(const TweenId&) const = default;

private:
    std::string _text;
    Lifetime _object;
};

enum class LoopType { Restart, Yoyo };
enum class Space { Local, World };
enum class Axis { X, Y, Z };

/// A running tween, delayed call or sequence. It starts with the next update, reads its start value then (after
/// its delay), and ends with its owner or its target. Keeping a Tween is optional and never keeps it running.
class Tween {
public:
    static constexpr int FOREVER = -1;

    Tween() = default;

    /// The default is Ease::OutQuad.
    Tween Ease(Quillon::Ease pEase);
    Tween Ease(Curve pCurve);
    Tween Id(TweenId pId);
    Tween Delay(float pSeconds);
    Tween Loops(int pCount, LoopType pType = LoopType::Restart);
    /// The end value is added to the start value.
    Tween Relative();
    /// Jumps to the given value at once and comes back to the present one.
    Tween From();
    /// The duration is a speed in units a second.
    Tween SpeedBased();
    Tween OnStart(Action pCallback);
    Tween OnUpdate(Action pCallback);
    Tween OnComplete(Action pCallback);

    // For sequences. What is put into one belongs to it, and answers to its id only.
    Tween Append(const Tween& pTween);
    /// Starts together with what was appended last.
    Tween Join(const Tween& pTween);
    Tween Insert(float pAt, const Tween& pTween);
    Tween AppendInterval(float pSeconds);
    Tween AppendCallback(Action pCallback);
    Tween InsertCallback(float pAt, Action pCallback);

    /// Neither finished nor killed.
    bool IsActive() const;
    void Kill();
    void Pause();
    void Play();

private:
    friend class TweenFactory;
    explicit Tween(std::shared_ptr<TweenState> pState) : _state(std::move(pState)) {}

    std::shared_ptr<TweenState> _state;
};

/// Makes tweens for an owner. Times are in seconds.
///     Tweens().Scale(_logo, 1.4f, 0.5f).Ease(Ease::OutBack).Id(TWEEN_ID_LOGO);
class TweenFactory {
public:
    explicit TweenFactory(const Owner& pOwner) : _owner(pOwner.Life()) {}

    Tween Sequence() const;
    /// Even with no delay the call comes in a later update.
    Tween DelayedCall(float pSeconds, Action pCallback) const;

    Tween To(std::function<float()> pGet, std::function<void(float)> pSet, float pEnd, float pSeconds) const;
    Tween Value(float pStart, float pEnd, float pSeconds, std::function<void(float)> pSet) const;

    Tween Move(const ObjectRef& pTarget, Vec3 pEnd, float pSeconds, Space pSpace = Space::Local) const;
    /// Writes only its own axis.
    Tween Move(const ObjectRef& pTarget, Axis pAxis, float pEnd, float pSeconds, Space pSpace = Space::Local) const;
    Tween Scale(const ObjectRef& pTarget, float pEnd, float pSeconds) const;
    Tween Scale(const ObjectRef& pTarget, Vec3 pEnd, float pSeconds) const;
    Tween Scale(const ObjectRef& pTarget, Axis pAxis, float pEnd, float pSeconds) const;
    /// To local Euler angles, by the full difference: 0 to 720 turns twice.
    Tween Rotate(const ObjectRef& pTarget, Vec3 pEnd, float pSeconds) const;

    // These swing about the start value and end on it.
    Tween PunchScale(const ObjectRef& pTarget, Vec3 pPunch, float pSeconds, int pVibrato = 10) const;
    Tween PunchRotation(const ObjectRef& pTarget, Vec3 pPunch, float pSeconds, int pVibrato = 10) const;
    Tween ShakeRotation(const ObjectRef& pTarget, Vec3 pStrength, float pSeconds, int pVibrato = 10) const;

    // UI only. Prefer Offset and MoveTo to Move: they stay right when the screen turns.
    /// To a distance from its place; {0, 0} brings it home.
    Tween Offset(const ObjectRef& pTarget, Vec2 pEnd, float pSeconds) const;
    Tween Offset(const ObjectRef& pTarget, Axis pAxis, float pEnd, float pSeconds) const;
    /// To the centre of a mount, where it stays docked; with none, back to its own place. A speed is in world units.
    Tween MoveTo(const ObjectRef& pTarget, const ObjectRef& pMount, float pSeconds) const;
    Tween Fade(const ObjectRef& pTarget, float pAlpha, float pSeconds) const;
    /// The fill amount of an Image.
    Tween Fill(const ObjectRef& pTarget, float pEnd, float pSeconds) const;

    // These reach every tween with the id, whoever owns it.
    static void Kill(const TweenId& pId);
    static void Pause(const TweenId& pId);
    static void Play(const TweenId& pId);
    static bool IsTweening(const TweenId& pId);

private:
    Lifetime _owner;
};

} // namespace Quillon
