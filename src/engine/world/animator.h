#pragma once

#include "engine/io/asset_bundle.h"
#include "engine/scene/component.h"

#include <array>
#include <map>

namespace Quillon {

struct AnimationData;
struct AnimationState;

/// An ".anim" text file (see docs/models.md): clips, and the parameters and triggers that choose between them.
class AnimatorController {
public:
    /// Null if the bundle has no such file. A fault in the file is logged with its line.
    static std::shared_ptr<const AnimatorController> Load(const AssetBundle& pBundle, std::string_view pName);
    static std::shared_ptr<const AnimatorController> Parse(std::string pName, std::string_view pText,
                                                           const AssetBundle* pBundle = nullptr);

    explicit AnimatorController(std::unique_ptr<AnimationData> pData);
    ~AnimatorController();

    /// In seconds; 0 if there is no such state.
    float Length(std::string_view pState) const;

private:
    friend class Animator;
    std::unique_ptr<AnimationData> _data;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

/// Moves the joints below its object, which it finds by name. Disabling it freezes them.
class Animator : public Component {
public:
    /// Starts in the controller's first state.
    void SetController(AnimatorControllerPtr pController);
    const AnimatorControllerPtr& Controller() const { return _controller; }

    /// Cuts to a state at a time from 0 to 1 of its clip, and poses the joints at once. The state holds until a
    /// trigger is set or an integer is set again.
    void Play(std::string_view pState, float pNormalizedTime = 0);
    void CrossFade(std::string_view pState, float pSeconds);
    /// Fades to the state that has this trigger. Of several in one frame the last wins.
    void SetTrigger(std::string_view pTrigger);
    /// Fades to the state that is chosen by this value, unless it is playing and has not finished.
    void SetInteger(std::string_view pName, int pValue);
    float GetFloat(std::string_view pName) const;
    void SetFloat(std::string_view pName, float pValue);
    /// May be zero or negative.
    float Speed() const { return _speed; }
    void SetSpeed(float pSpeed) { _speed = pSpeed; }

    std::string_view CurrentState() const;
    float NormalizedTime() const;

    /// The clip passed one of its events, going forward.
    Event<const std::string&> OnEvent;
    /// The clip reached its end; a looping one does so on every lap.
    Event<> OnClipEnd;

protected:
    void OnUpdate(float pDeltaTime) override;

private:
    struct Playhead {
        const AnimationState* state = nullptr;
        float time = 0;
        bool finished = false;
    };
    struct Joint {
        Handle<SceneObject> object;
        Vec3 restPosition, restEuler, restScale;
        /// What the joint showed when the present fade began.
        Vec3 fromPosition, fromScale;
        Quat fromRotation;
        std::array<float, 9> pose;
    };

    const AnimationState* FindState(std::string_view pName) const;
    void Enter(const AnimationState& pState, float pFadeSeconds);
    void Advance(Playhead& pPlayhead, float pSeconds);
    void Pose();
    void Ground(float pLift);

    AnimatorControllerPtr _controller;
    std::vector<Joint> _joints;
    std::map<std::string, float, std::less<>> _floats;
    Playhead _base;
    Playhead _overlay;
    float _speed = 1;
    float _fadeSeconds = 0;
    float _fadeElapsed = 0;
    float _lift = 0;
    float _fromLift = 0;
    int _entries = 0;
};

} // namespace Quillon
