#pragma once

#include "engine/scene/component.h"

namespace Quillon::Kinetra {

enum class DeviceOrientation { Portrait = 1, LandscapeLeft = 3 };

/// The single source of the screen's orientation. A square screen is portrait.
class OrientationManager final : public Component {
public:
    static OrientationManager* Instance();
    static DeviceOrientation Orientation();
    static bool IsPortrait() { return Orientation() == DeviceOrientation::Portrait; }
    /// Raised in the first frame after the screen has turned.
    static Event<DeviceOrientation>& OrientationChanged();

private:
    void OnCreated() override;
    void OnUpdate(float pDeltaTime) override;

    DeviceOrientation _orientation = DeviceOrientation::Portrait;
};

} // namespace Quillon::Kinetra
