/*
 * Derives the orientation from the screen's shape in every update, keeps it in the one registered
 * manager and raises an event when it changes. Without a manager, Orientation measures the screen
 * directly.
 */
#include "frame/orientation.h"

#include "engine/core/per_run.h"
#include "engine/input/input.h"

namespace Quillon::Kinetra {

namespace {

PerRun<Handle<OrientationManager>> s_Instance;
PerRun<Event<DeviceOrientation>> s_OrientationChanged;

DeviceOrientation ScreenOrientation() {
    return Screen::IsPortrait() ? DeviceOrientation::Portrait : DeviceOrientation::LandscapeLeft;
}

} // namespace

OrientationManager* OrientationManager::Instance() {
    return s_Instance->Get();
}

DeviceOrientation OrientationManager::Orientation() {
    return Instance() ? Instance()->_orientation : ScreenOrientation();
}

Event<DeviceOrientation>& OrientationManager::OrientationChanged() {
    return *s_OrientationChanged;
}

void OrientationManager::OnCreated() {
    // Set at creation so that the first update does not report a landscape start as a turn.
    _orientation = ScreenOrientation();
    if (!Instance()) {
        s_Instance = this;
        return;
    }
    Log::Error("[OrientationManager] Singleton already exists, destroying");
    Object().Destroy();
}

void OrientationManager::OnUpdate(float) {
    const DeviceOrientation orientation = ScreenOrientation();
    // The new value is stored before the event goes out, so a listener that calls Orientation gets
    // the value it was handed.
    if (Instance() == this && std::exchange(_orientation, orientation) != orientation)
        OrientationChanged()(orientation);
}

} // namespace Quillon::Kinetra
