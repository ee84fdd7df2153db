/*
 * Plays keyframed states on the joints of a model. Play, CrossFade, SetTrigger and SetInteger
 * choose a state and hand it to Enter, which points a playhead at it and, unless it is an overlay,
 * records what the joints show as the start of a fade. OnUpdate moves the playheads on and calls
 * Pose, which adds their curves to the rest pose, blends from the recorded start and lets Ground
 * set the height. _entries counts changes of state, by which Advance notices that a listener has
 * stepped in.
 */
#include "engine/world/animator.h"

#include "engine/core/per_run.h"
#include "engine/world/animation_data.h"
#include "engine/world/asset_cache.h"

#include <fmt/format.h>

namespace Quillon {
namespace {

/// Lets a time that is meant to be a key's own fall on that key.
constexpr float KEY_TOLERANCE = 1e-3f;

PerRun<AssetCache<AnimatorController>> s_Cache;

float SampleTime(const AnimationState& pState, float pTime) {
    if (!pState.stepped)
        return pTime;
    // The key before the first later one is the last key reached. With keys at 0, 0.5 and 1, a
    // time of 0.4995 is looked up as 0.5005 and gives 0.5.
    const auto after = std::ranges::upper_bound(pState.keyTimes, pTime + KEY_TOLERANCE);
    return after == pState.keyTimes.begin() ? pTime : after[-1];
}

} // namespace

AnimatorControllerPtr AnimatorController::Load(const AssetBundle& pBundle, std::string_view pName) {
    return s_Cache->Load(pBundle, pName, "anim");
}

AnimatorControllerPtr AnimatorController::Parse(std::string pName, std::string_view pText, const AssetBundle* pBundle) {
    auto data = std::make_unique<AnimationData>();
    // Build throws before the assignment happens, so a faulty text leaves the data without states.
    // The caller still gets a controller, and SetController stops early on it.
    Log::Guarded([&] { *data = AnimationData::Build(pName, pText, pBundle); });
    return std::make_shared<AnimatorController>(std::move(data));
}

AnimatorController::AnimatorController(std::unique_ptr<AnimationData> pData) : _data(std::move(pData)) {}

AnimatorController::~AnimatorController() = default;

float AnimatorController::Length(std::string_view pState) const {
    const auto found = std::ranges::find(_data->states, pState, &AnimationState::name);
    return found == _data->states.end() ? 0 : found->length;
}

// Puts the old joints back at rest first, since the new controller may use the same objects and
// takes what they show as its rest pose.
void Animator::SetController(AnimatorControllerPtr pController) {
    for (const Joint& joint : std::exchange(_joints, {})) {
        if (joint.object) {
            joint.object->SetLocalPosition(joint.restPosition);
            joint.object->SetLocalEuler(joint.restEuler);
            joint.object->SetLocalScale(joint.restScale);
        }
    }
    // The playheads point into the old controller's states, so they are cleared before it is let
    // go.
    _base = _overlay = {};
    ++_entries;
    _controller = std::move(pController);
    if (!_controller || _controller->_data->states.empty())
        return;
    // A model may lack some of the joints, as one without a tail does.
    for (const std::string& name : _controller->_data->joints) {
        // A missing joint still takes its place in the list, because tracks, contacts and
        // groundJoint refer to joints by index.
        SceneObject* object = Object().FindDeepChild(name);
        _joints.push_back(object ? Joint{object, object->LocalPosition(), object->LocalEuler(), object->LocalScale()}
                                 : Joint{});
    }
    Play(_controller->_data->states.front().name);
}

const AnimationState* Animator::FindState(std::string_view pName) const {
    if (_controller)
        for (const AnimationState& state : _controller->_data->states)
            if (state.name == pName)
                return &state;
    Log::Error(fmt::format("the animator of '{}' has no state {}", Object().Name(), pName));
    return nullptr;
}

void Animator::Enter(const AnimationState& pState, float pFadeSeconds) {
    ++_entries;
    if (pState.overlay) {
        _overlay = {&pState};
        return;
    }
    // Read from the objects, not from a state, so a fade that interrupts another starts at the
    // blend now shown.
    for (Joint& joint : _joints) {
        if (joint.object) {
            joint.fromPosition = joint.object->LocalPosition();
            joint.fromRotation = joint.object->LocalRotation();
            joint.fromScale = joint.object->LocalScale();
        }
    }
    _base = {&pState};
    _fromLift = _lift;
    _fadeSeconds = pFadeSeconds;
    _fadeElapsed = 0;
}

void Animator::Play(std::string_view pState, float pNormalizedTime) {
    if (const AnimationState* state = FindState(pState)) {
        // Enter resets the playhead, so the time is set after it.
        Enter(*state, 0);
        (state->overlay ? _overlay : _base).time = Clamp01(pNormalizedTime);
        Pose();
    }
}

void Animator::CrossFade(std::string_view pState, float pSeconds) {
    if (const AnimationState* state = FindState(pState))
        Enter(*state, pSeconds);
}

void Animator::SetTrigger(std::string_view pTrigger) {
    if (_controller)
        for (const AnimationState& state : _controller->_data->states)
            if (std::ranges::count(state.triggers, pTrigger) > 0)
                return Enter(state, state.fade);
    Log::Error(fmt::format("the animator of '{}' has no trigger {}", Object().Name(), pTrigger));
}

void Animator::SetInteger(std::string_view pName, int pValue) {
    _floats[std::string(pName)] = static_cast<float>(pValue);
    if (!_controller)
        return;
    // "Mode" and 2 give "Mode:2", which must equal a condition exactly. The loop goes on after a
    // match, so of several base states the last one entered holds.
    const std::string condition = fmt::format("{}:{}", pName, pValue);
    for (const AnimationState& state : _controller->_data->states)
        if (std::ranges::count(state.conditions, condition) > 0 && (&state != _base.state || _base.finished))
            Enter(state, state.fade);
}

float Animator::GetFloat(std::string_view pName) const {
    const auto found = _floats.find(pName);
    if (found != _floats.end())
        return found->second;
    // An unset speed parameter counts as 1, since OnUpdate multiplies by it and 0 would stop the
    // clip.
    return _controller && pName == _controller->_data->speedParameter ? 1 : 0;
}

void Animator::SetFloat(std::string_view pName, float pValue) {
    _floats[std::string(pName)] = pValue;
}

std::string_view Animator::CurrentState() const {
    return _base.state ? std::string_view(_base.state->name) : std::string_view();
}

float Animator::NormalizedTime() const {
    return _base.time;
}

void Animator::OnUpdate(float pDeltaTime) {
    if (!_base.state)
        return;
    // Held here, because a listener may change the controller.
    const AnimatorControllerPtr controller = _controller;
    const float seconds = pDeltaTime * _speed * GetFloat(controller->_data->speedParameter);
    const bool fading = _fadeElapsed < _fadeSeconds;
    // Nothing would move, so the joints are left alone. A finished state still goes on when time
    // runs backward or an overlay is playing.
    if (!fading && (seconds == 0 || (_base.finished && seconds > 0 && !_overlay.state)))
        return;
    // The fade follows _speed but not the speed parameter, so a parameter of 0 does not hold it
    // up.
    _fadeElapsed += pDeltaTime * std::abs(_speed);
    if (_overlay.state) {
        _overlay.time += std::abs(seconds) / _overlay.state->length;
        if (_overlay.time >= 1)
            _overlay = {};
    }
    Advance(_base, seconds);
    // Listeners called by Advance may destroy this animator or set a controller without states,
    // which leaves no base state to pose.
    if (IsAlive() && _base.state)
        Pose();
}

void Animator::Advance(Playhead& pPlayhead, float pSeconds) {
    const AnimationState& state = *pPlayhead.state;
    const float before = pPlayhead.time;
    const float after = before + pSeconds / state.length;
    // Uses the finished flag from before this step, so a clip that stays at its end does not
    // report it again.
    const bool ends = pSeconds > 0 && after >= 1 && !pPlayhead.finished;
    // Times are fractions of the clip. In a looping clip of one second, 0.3 s on from 0.9 gives
    // 1.2 and wraps to 0.2; 0.3 s back from 0.1 gives -0.2 and wraps to 0.8.
    pPlayhead.time = state.loop ? after - std::floor(after) : Clamp01(after);
    pPlayhead.finished = !state.loop && after >= 1;

    // A listener that starts another state ends this one's reports.
    const int entries = _entries;
    // The start counts and the end does not, so an event on the border of two steps is not raised
    // twice. In a step from 0.9 to 1.2, a loop's event at 0.1 is found because 1.1 < 1.2.
    for (const auto& [time, name] : state.events)
        if (entries == _entries && ((before <= time && time < after) || (state.loop && time + 1 < after)))
            OnEvent(name);
    if (ends && entries == _entries)
        OnClipEnd();
    if (ends && entries == _entries && !state.next.empty())
        if (const AnimationState* next = FindState(state.next))
            Enter(*next, next->fade);
}

void Animator::Pose() {
    const float weight = _fadeElapsed < _fadeSeconds ? Eased(Ease::InOutSine, _fadeElapsed / _fadeSeconds) : 1;
    for (Joint& joint : _joints)
        joint.pose = {};
    // Both playheads add to the same sums, so an overlay shifts the base pose instead of replacing
    // it.
    for (const Playhead& playhead : {_base, _overlay}) {
        if (!playhead.state)
            continue;
        const float time = SampleTime(*playhead.state, playhead.time);
        for (const auto& [joint, curves] : playhead.state->tracks)
            for (size_t channel = 0; channel < curves.size(); ++channel)
                _joints[joint].pose[channel] += curves[channel].Evaluate(time);
    }
    for (const Joint& joint : _joints) {
        SceneObject* object = joint.object.Get();
        if (!object)
            continue;
        const auto& pose = joint.pose;
        const Quat rotation = Quat::Euler(joint.restEuler + Vec3(pose[0], pose[1], pose[2]));
        // Scale channels hold the change, so 0.1 on a rest scale of 2 gives 2.2 and 0 keeps the
        // rest scale.
        const Vec3 scale = joint.restScale.Scaled({1 + pose[6], 1 + pose[7], 1 + pose[8]});
        object->SetLocalRotation(weight < 1 ? Quat::Slerp(joint.fromRotation, rotation, weight) : rotation);
        object->SetLocalPosition(
            Lerp(joint.fromPosition, joint.restPosition + Vec3(pose[3], pose[4], pose[5]), weight));
        object->SetLocalScale(Lerp(joint.fromScale, scale, weight));
    }
    // Comes after the joints, because Ground measures them as just placed. The base state alone
    // decides the lift.
    _lift = Lerp(_fromLift, _base.state->lift.Evaluate(SampleTime(*_base.state, _base.time)), weight);
    Ground(_lift);
}

void Animator::Ground(float pLift) {
    const AnimationData& data = *_controller->_data;
    SceneObject* root = data.groundJoint ? _joints[*data.groundJoint].object.Get() : nullptr;
    if (!root)
        return;
    std::optional<float> lowest;
    for (const auto& contact : data.contacts) {
        const SceneObject* joint = _joints[contact.joint].object.Get();
        if (!joint || !joint->IsWithin(*root))
            continue;
        Vec3 point = contact.at;
        // Climbs up to and including the root, so the point ends in the space in which the root's
        // own local position is given.
        for (; joint != root->Parent(); joint = joint->Parent())
            point = joint->LocalPosition() + joint->LocalRotation() * point.Scaled(joint->LocalScale());
        lowest = std::min(lowest.value_or(point.y), point.y - contact.radius);
    }
    // Moves the root up or down until the lowest ball touches the lift height: from -0.2 with a
    // lift of 0.1 it rises by 0.3.
    if (lowest)
        root->SetLocalPosition(root->LocalPosition() + Vec3(0, pLift - *lowest, 0));
}

} // namespace Quillon
