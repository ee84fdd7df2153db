/*
 * Moves a camera object on late update to the pose of the highest-priority active virtual camera.
 * When the choice of FindHighest changes, the brain stores its present pose, looks up the blend
 * for the two object names, and eases from that pose to the new one. The end of the blend is read
 * afresh on each update, so it keeps up with a virtual camera that is itself moving.
 */
#include "engine/world/camera_rig.h"

#include <cmath>

namespace Quillon {

Quat VirtualCamera::ViewRotation() const {
    if (!_lookAt)
        return Object().Rotation();
    const Vec3 forward = _aim.value_or(_lookAt->Position()) - Object().Position();
    return forward == Vec3() ? Object().Rotation() : Quat::LookRotation(forward);
}

void VirtualCamera::OnLateUpdate(float pDeltaTime) {
    if (!_lookAt)
        return;
    const Vec3 target = _lookAt->Position();
    // The first update after SetLookAt snaps to the target. After that the exponential keeps the
    // lag independent of frame rate: over 0.35 s the aim covers 1 - 1/e, about 63%, of the gap to
    // a target at rest, in one step or in many.
    _aim = _aim ? *_aim + (target - *_aim) * (1 - std::exp(-pDeltaTime / LOOK_LAG_SECONDS)) : target;
}

CameraBlends::Blend CameraBlends::Find(std::string_view pFrom, std::string_view pTo) const {
    // For A to B this tries (A, B), (A, *), (*, B) and (*, *), so a match on the camera being left
    // beats one on the camera being reached.
    for (const auto& [from, to] : {std::pair{pFrom, pTo}, {pFrom, ANY}, {ANY, pTo}, {ANY, ANY}})
        if (const auto found = custom.find(std::pair{std::string(from), std::string(to)}); found != custom.end())
            return found->second;
    return fallback;
}

VirtualCamera* CameraBrain::FindHighest() const {
    VirtualCamera* highest = nullptr;
    // Of equals, the one that is live stays, and otherwise the first in the tree.
    for (VirtualCamera* camera : _root->GetComponentsInChildren<VirtualCamera>())
        if (camera->IsActiveAndEnabled() && (!highest || camera->Priority() > highest->Priority() ||
                                             (camera->Priority() == highest->Priority() && camera == _live.Get())))
            highest = camera;
    return highest;
}

void CameraBrain::OnLateUpdate(float pDeltaTime) {
    if (!_root)
        return;
    VirtualCamera* highest = FindHighest();
    if (!highest)
        return;
    if (highest != _live.Get()) {
        // The first camera is taken at once; later changes blend from wherever the camera is.
        _blend = _live ? _blends.Find(_live->Object().Name(), highest->Object().Name()) : CameraBlends::Blend{};
        _live = *highest;
        _fromPosition = Object().Position();
        _fromRotation = Object().Rotation();
        _blendSeconds = _blend.seconds;
        _blendElapsed = 0;
    }
    Vec3 position = highest->ViewPosition();
    Quat rotation = highest->ViewRotation();
    if (IsBlending()) {
        _blendElapsed += pDeltaTime;
        const float share = Eased(_blend.ease, std::min(_blendElapsed / _blendSeconds, 1.0f));
        position = Lerp(_fromPosition, position, share);
        rotation = Quat::Slerp(_fromRotation, rotation, share);
    }
    Object().SetPosition(position);
    Object().SetRotation(rotation);
}

} // namespace Quillon
