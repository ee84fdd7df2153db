/*
 * Builds tweens for values of scene objects and for plain functions. Launch makes a state bound to
 * the factory's owner, Drive and DriveAxis add a getter and setter for one Channel of a target,
 * and the public methods choose the channel and wrap the state in a Tween. Values travel as four
 * numbers, of which a whole Channel uses three and a single axis one. An empty target throws here,
 * when it is dereferenced, and not later while the tween runs.
 */
#include "engine/tween/tween_state.h"
#include "engine/ui/widgets.h"

namespace Quillon {
namespace {

using Numbers = TweenState::Value;
using State = std::shared_ptr<TweenState>;
using Motion = TweenState::Motion;

/// One three-axis value of a scene object.
struct Channel {
    // Plain function pointers, so that channels can be constexpr and closures can copy them.
    Vec3 (*get)(const SceneObject&);
    void (*set)(SceneObject&, Vec3);
};

constexpr Channel LOCAL_POSITION{[](const SceneObject& pObject) { return pObject.LocalPosition(); },
                                 [](SceneObject& pObject, Vec3 pValue) { pObject.SetLocalPosition(pValue); }};
constexpr Channel WORLD_POSITION{[](const SceneObject& pObject) { return pObject.Position(); },
                                 [](SceneObject& pObject, Vec3 pValue) { pObject.SetPosition(pValue); }};
constexpr Channel SCALE{[](const SceneObject& pObject) { return pObject.LocalScale(); },
                        [](SceneObject& pObject, Vec3 pValue) { pObject.SetLocalScale(pValue); }};
constexpr Channel EULER{[](const SceneObject& pObject) { return pObject.LocalEuler(); },
                        [](SceneObject& pObject, Vec3 pValue) { pObject.SetLocalEuler(pValue); }};
constexpr Channel OFFSET{[](const SceneObject& pObject) { return Vec3(pObject.Offset()); },
                         [](SceneObject& pObject, Vec3 pValue) { pObject.SetOffset(pValue.XY()); }};
// Opacity travels in x; the setter ignores the rest.
constexpr Channel ALPHA{[](const SceneObject& pObject) { return Vec3(pObject.Alpha(), 0); },
                        [](SceneObject& pObject, Vec3 pValue) { pObject.SetAlpha(pValue.x); }};

const Channel& PositionIn(Space pSpace) {
    return pSpace == Space::World ? WORLD_POSITION : LOCAL_POSITION;
}

Numbers Pack(Vec3 pValue) {
    return {pValue.x, pValue.y, pValue.z, 0};
}

State Launch(const Lifetime& pOwner, Numbers pEnd, float pSeconds) {
    State state = TweenState::Launch(pOwner);
    state->end = pEnd;
    state->duration = std::max(pSeconds, 0.f);
    return state;
}

State Drive(const Lifetime& pOwner, SceneObject& pTarget, Channel pChannel, Vec3 pEnd, float pSeconds) {
    State state = Launch(pOwner, Pack(pEnd), pSeconds);
    // The closures below hold a bare reference, so the target's own lifetime is recorded beside
    // the owner's.
    state->target = pTarget.Life();
    state->get = [&pTarget, pChannel] { return Pack(pChannel.get(pTarget)); };
    state->set = [&pTarget, pChannel](const Numbers& pNow) { pChannel.set(pTarget, {pNow[0], pNow[1], pNow[2]}); };
    return state;
}

State DriveAxis(const Lifetime& pOwner, SceneObject& pTarget, Channel pChannel, Axis pAxis, float pEnd,
                float pSeconds) {
    const int axis = static_cast<int>(pAxis);
    State state = Launch(pOwner, {pEnd}, pSeconds);
    state->target = pTarget.Life();
    state->get = [&pTarget, pChannel, axis] { return Numbers{pChannel.get(pTarget)[axis]}; };
    state->set = [&pTarget, pChannel, axis](const Numbers& pNow) {
        // Reads all three axes afresh, so that tweens on other axes can run beside this one: (1,
        // 2, 3) with y at 5 becomes (1, 5, 3).
        Vec3 value = pChannel.get(pTarget);
        value[axis] = pNow[0];
        pChannel.set(pTarget, value);
    };
    return state;
}

State Swinging(State pState, Motion pMotion, int pVibrato) {
    // With these motions the end that Drive stored is the strength of the swing, not a
    // destination.
    pState->motion = pMotion;
    pState->vibrato = pVibrato;
    return pState;
}

} // namespace

Tween TweenFactory::Sequence() const {
    return Tween(TweenState::Launch(_owner));
}

Tween TweenFactory::DelayedCall(float pSeconds, Action pCallback) const {
    // A pause of 1.5 s puts the callback at 1.5; a negative time counts as 0.
    return Sequence().AppendInterval(std::max(pSeconds, 0.f)).AppendCallback(std::move(pCallback));
}

Tween TweenFactory::To(std::function<float()> pGet, std::function<void(float)> pSet, float pEnd, float pSeconds) const {
    // No target is recorded here, so whatever the two functions refer to must last as long as the
    // tween can run.
    State state = Launch(_owner, {pEnd}, pSeconds);
    state->get = [get = std::move(pGet)] { return Numbers{get()}; };
    state->set = [set = std::move(pSet)](const Numbers& pNow) { set(pNow[0]); };
    return Tween(state);
}

Tween TweenFactory::Value(float pStart, float pEnd, float pSeconds, std::function<void(float)> pSet) const {
    // The constant getter makes the tween start at pStart, whatever the real value is by then.
    return To([pStart] { return pStart; }, std::move(pSet), pEnd, pSeconds);
}

Tween TweenFactory::Move(const ObjectRef& pTarget, Vec3 pEnd, float pSeconds, Space pSpace) const {
    return Tween(Drive(_owner, *pTarget, PositionIn(pSpace), pEnd, pSeconds));
}

Tween TweenFactory::Move(const ObjectRef& pTarget, Axis pAxis, float pEnd, float pSeconds, Space pSpace) const {
    return Tween(DriveAxis(_owner, *pTarget, PositionIn(pSpace), pAxis, pEnd, pSeconds));
}

Tween TweenFactory::Scale(const ObjectRef& pTarget, float pEnd, float pSeconds) const {
    return Scale(pTarget, Vec3::All(pEnd), pSeconds);
}

Tween TweenFactory::Scale(const ObjectRef& pTarget, Vec3 pEnd, float pSeconds) const {
    return Tween(Drive(_owner, *pTarget, SCALE, pEnd, pSeconds));
}

Tween TweenFactory::Scale(const ObjectRef& pTarget, Axis pAxis, float pEnd, float pSeconds) const {
    return Tween(DriveAxis(_owner, *pTarget, SCALE, pAxis, pEnd, pSeconds));
}

Tween TweenFactory::Rotate(const ObjectRef& pTarget, Vec3 pEnd, float pSeconds) const {
    // Drives the angles as plain numbers and not as a quaternion, so a UI object sent from 0 to
    // 360 makes a full turn.
    return Tween(Drive(_owner, *pTarget, EULER, pEnd, pSeconds));
}

Tween TweenFactory::PunchScale(const ObjectRef& pTarget, Vec3 pPunch, float pSeconds, int pVibrato) const {
    return Tween(Swinging(Drive(_owner, *pTarget, SCALE, pPunch, pSeconds), Motion::Punch, pVibrato));
}

Tween TweenFactory::PunchRotation(const ObjectRef& pTarget, Vec3 pPunch, float pSeconds, int pVibrato) const {
    return Tween(Swinging(Drive(_owner, *pTarget, EULER, pPunch, pSeconds), Motion::Punch, pVibrato));
}

Tween TweenFactory::ShakeRotation(const ObjectRef& pTarget, Vec3 pStrength, float pSeconds, int pVibrato) const {
    return Tween(Swinging(Drive(_owner, *pTarget, EULER, pStrength, pSeconds), Motion::Shake, pVibrato));
}

Tween TweenFactory::Offset(const ObjectRef& pTarget, Vec2 pEnd, float pSeconds) const {
    return Tween(Drive(_owner, *pTarget, OFFSET, pEnd, pSeconds));
}

Tween TweenFactory::Offset(const ObjectRef& pTarget, Axis pAxis, float pEnd, float pSeconds) const {
    return Tween(DriveAxis(_owner, *pTarget, OFFSET, pAxis, pEnd, pSeconds));
}

Tween TweenFactory::MoveTo(const ObjectRef& pTarget, const ObjectRef& pMount, float pSeconds) const {
    State state = Drive(_owner, *pTarget, OFFSET, {}, pSeconds);
    // Docking with pStayPut turns the gap to the mount into the Offset, which the tween then takes
    // to zero: 70 units left of the mount is (-70, 0). It waits in prepare, so the gap is measured
    // then and not now. The mount is the object's place from there on, so a moving mount is still
    // met. With a null or vanished mount, DockTo gives back the template's place and the object
    // goes there.
    state->prepare = [&target = *pTarget, mount = Handle(pMount.Get())] { target.DockTo(mount.Get(), true); };
    // Offsets count canvas units; this lets a speed be given in world units of 150 canvas units.
    state->speedUnit = SceneObject::CANVAS_UNITS_PER_WORLD_UNIT;
    return Tween(state);
}

Tween TweenFactory::Fade(const ObjectRef& pTarget, float pAlpha, float pSeconds) const {
    // One axis is enough, as ALPHA keeps the opacity in x.
    return Tween(DriveAxis(_owner, *pTarget, ALPHA, Axis::X, pAlpha, pSeconds));
}

Tween TweenFactory::Fill(const ObjectRef& pTarget, float pEnd, float pSeconds) const {
    // An object without an Image gets one.
    Image& image = pTarget->GetOrAddComponent<Image>();
    Tween tween = To([&image] { return image.FillAmount(); }, [&image](float pNow) { image.SetFillAmount(pNow); }, pEnd,
                     pSeconds);
    // To records no target, and the closures hold a reference to the image, so its lifetime is
    // added here.
    tween._state->target = image.Life();
    return tween;
}

} // namespace Quillon
