/*
 * Chooses which virtual camera is live during a round by giving one of them a higher priority than
 * the rest. Setup hands over the scene's objects and TargetCamera must be set before Init, which
 * keeps one set of cameras and subscribes to the light. After that, each light switch goes to
 * SetCameraState, while RandomCameraPriority needs regular calls with the elapsed time to make its
 * cuts. Without a TargetCamera, Init does nothing and the later methods find no brain or cameras
 * to act on.
 */
#include "games/redlight/camera_controls.h"

#include "engine/core/random.h"
#include "engine/input/input.h"

namespace Quillon::Kinetra {

namespace {

constexpr int BACKGROUND_PRIORITY = 10;
constexpr int LIVE_PRIORITY = 20;

} // namespace

void CameraControls::Setup(SceneObject& pPlayer, SceneObject& pLandscapeSet, SceneObject& pPortraitSet,
                           CameraBlends pBlends, Lights& pLights) {
    _player = pPlayer;
    _virtualCamerasLandscape = pLandscapeSet;
    _virtualCamerasPortrait = pPortraitSet;
    _customBlends = std::move(pBlends);
    _lights = pLights;
}

void CameraControls::Init() {
    if (!TargetCamera)
        return;
    SceneObject* head = _player->FindDeepChild(LOOK_AT_TARGET);
    // The shape of the screen is read once, and the set for the other shape is destroyed, so a
    // later rotation does not change sets. A square screen counts as landscape.
    const bool portrait = Screen::Width() < Screen::Height();
    SceneObject& used = portrait ? *_virtualCamerasPortrait : *_virtualCamerasLandscape;
    (portrait ? _virtualCamerasLandscape : _virtualCamerasPortrait)->Destroy();
    _virtualCameras.clear();
    for (SceneObject* place : used.Children()) {
        auto& camera = place->GetOrAddComponent<VirtualCamera>();
        // A rig without the head joint is watched as a whole.
        camera.SetLookAt(head ? head : _player.Get());
        _virtualCameras.emplace_back(camera);
    }
    _cameraBrain = TargetCamera->Object().GetOrAddComponent<CameraBrain>();
    _cameraBrain->SetSearchRoot(used);
    _cameraBrain->SetBlends(_customBlends);
    SetCameraPriority(MAIN_CAMERA);
    _lights->OnLightSwitched.Add(*this, [this](Lights::LightColour pColour) { SetCameraState(pColour); });
}

void CameraControls::SetCameraPriority(int pIndex) {
    for (const auto& camera : _virtualCameras)
        camera->SetPriority(BACKGROUND_PRIORITY);
    // An index outside the set leaves each camera in the background, yet it is still remembered as
    // the last one.
    if (pIndex >= 0 && pIndex < std::ssize(_virtualCameras))
        _virtualCameras[pIndex]->SetPriority(LIVE_PRIORITY);
    _lastCameraIndex = pIndex;
}

void CameraControls::SetCameraState(Lights::LightColour pColour) {
    // Red moves no camera by itself; it only raises the flag. Any other colour clears it, restarts
    // the cut timer and returns to the main camera.
    _isTransitioning = pColour == Lights::LightColour::Red;
    if (_isTransitioning)
        return;
    _cameraTimer = 0;
    SetCameraPriority(MAIN_CAMERA);
}

// Never back to the main camera, and never the one in use: a set needs three cameras for this.
void CameraControls::RandomCameraPriority(float pDeltaTime) {
    const int count = static_cast<int>(_virtualCameras.size());
    if (count < 3)
        return;
    // The cut comes on the first call after the timer has passed 3 seconds. In steps of 0.5 the
    // seventh call brings it to 3.5 and the eighth cuts.
    if (_cameraTimer <= CAMERA_CUT_DURATION) {
        _cameraTimer += pDeltaTime;
        return;
    }
    _cameraTimer = 0;
    int index = 0;
    // The upper bound is exclusive. Three cameras leave 1 and 2 to draw from, so the cuts
    // alternate; with two, only 1 could be drawn and the loop would not end while it is in use.
    do
        index = Random::Range(1, count);
    while (index == _lastCameraIndex);
    SetCameraPriority(index);
}

void CameraControls::Pause() {
    if (_cameraBrain)
        _cameraBrain->SetEnabled(false);
}

void CameraControls::Unpause() {
    if (_cameraBrain)
        _cameraBrain->SetEnabled(true);
}

void CameraControls::OnEndGame() {
    if (TargetCamera && _cameraBrain)
        _cameraBrain->Remove();
}

void CameraControls::OnDestroyed() {
    // Undoes the subscription made in Init, whose handler captures this object.
    if (_lights)
        _lights->OnLightSwitched.Remove(*this);
}

} // namespace Quillon::Kinetra
