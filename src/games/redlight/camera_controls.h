#pragma once

#include "engine/world/camera_rig.h"
#include "engine/world/stage.h"
#include "games/redlight/lights.h"

namespace Quillon::Kinetra {

/// Steers the stage's camera through virtual cameras: the main one on green, a cut to another every few seconds on
/// red, and the end one when the round is over. Index 0 is the main camera and index 2 the end camera.
class CameraControls final : public Component {
public:
    static constexpr float CAMERA_CUT_DURATION = 3;
    /// The head joint of the avatar's rig.
    static constexpr std::string_view LOOK_AT_TARGET = "Head";
    static constexpr int MAIN_CAMERA = 0;
    static constexpr int END_CAMERA = 2;

    /// What the scene gives it: who is watched, the two sets of cameras, their blends and the light.
    void Setup(SceneObject& pPlayer, SceneObject& pLandscapeSet, SceneObject& pPortraitSet, CameraBlends pBlends,
               Lights& pLights);
    void Init();
    void SetCameraPriority(int pIndex);
    void RandomCameraPriority(float pDeltaTime);
    void SetCameraState(Lights::LightColour pColour);
    void Pause();
    void Unpause();
    void OnEndGame();

    bool IsTransitioning() const { return _isTransitioning; }
    int LastCameraIndex() const { return _lastCameraIndex; }
    const std::vector<Handle<VirtualCamera>>& VirtualCameras() const { return _virtualCameras; }
    Handle<Camera> TargetCamera;

private:
    void OnDestroyed() override;

    Handle<SceneObject> _player;
    Handle<SceneObject> _virtualCamerasLandscape;
    Handle<SceneObject> _virtualCamerasPortrait;
    CameraBlends _customBlends;
    Handle<Lights> _lights;
    Handle<CameraBrain> _cameraBrain;
    std::vector<Handle<VirtualCamera>> _virtualCameras;
    float _cameraTimer = 0;
    int _lastCameraIndex = 0;
    bool _isTransitioning = false;
};

} // namespace Quillon::Kinetra
