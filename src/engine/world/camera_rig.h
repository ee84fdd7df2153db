#pragma once

#include "engine/core/curve.h"
#include "engine/scene/component.h"

#include <map>
#include <optional>

namespace Quillon {

/// A place that a camera can take: this object's position, looking along its z axis or at a target. A CameraBrain on
/// a camera follows the one of highest priority among the active virtual cameras below its search root.
class VirtualCamera : public Component {
public:
    int Priority() const { return _priority; }
    void SetPriority(int pPriority) { _priority = pPriority; }
    /// With a target the camera looks at its position, following it with a short lag so that a bobbing head does not
    /// sway the picture; with none, along this object's z axis.
    void SetLookAt(const ObjectRef& pTarget) {
        _lookAt = pTarget.Get();
        _aim.reset();
    }
    Vec3 ViewPosition() const { return Object().Position(); }
    Quat ViewRotation() const;

    /// How long the aim takes to cover most of the way to where the target has gone.
    static constexpr float LOOK_LAG_SECONDS = 0.35f;

protected:
    void OnLateUpdate(float pDeltaTime) override;

private:
    int _priority = 0;
    Handle<SceneObject> _lookAt;
    std::optional<Vec3> _aim;
};

/// How long the brain takes to go from one virtual camera to another, by their objects' names. A cut is 0 seconds.
struct CameraBlends {
    struct Blend {
        float seconds = 0;
        Ease ease = Ease::InOutSine;
    };
    static constexpr std::string_view ANY = "*";

    Blend fallback{0.5f};
    /// By (from, to); either name may be ANY. An exact pair goes before one with ANY.
    std::map<std::pair<std::string, std::string>, Blend, std::less<>> custom;

    Blend Find(std::string_view pFrom, std::string_view pTo) const;
};

/// Goes on the object of a Camera, and moves it to the live virtual camera, blending when that changes. Disabling
/// it holds the camera, and enabling it resumes the blend where it was; removing it leaves the camera where it is.
class CameraBrain : public Component {
public:
    /// Where to look for virtual cameras; the stage's root, say. Until it is set the brain does nothing.
    void SetSearchRoot(const ObjectRef& pRoot) { _root = pRoot.Get(); }
    void SetBlends(CameraBlends pBlends) { _blends = std::move(pBlends); }
    /// Null while there is none.
    const VirtualCamera* Live() const { return _live.Get(); }
    bool IsBlending() const { return _blendSeconds > 0 && _blendElapsed < _blendSeconds; }

protected:
    void OnLateUpdate(float pDeltaTime) override;

private:
    VirtualCamera* FindHighest() const;

    Handle<SceneObject> _root;
    CameraBlends _blends;
    Handle<VirtualCamera> _live;
    Vec3 _fromPosition;
    Quat _fromRotation;
    CameraBlends::Blend _blend;
    float _blendSeconds = 0;
    float _blendElapsed = 0;
};

} // namespace Quillon
