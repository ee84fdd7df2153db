#pragma once

#include "engine/ui/widgets.h"

namespace Quillon::Kinetra {

/// Shows one of two layouts, "portrait" or "landscape", by the screen's shape. After a switch the screen reader goes
/// to that layout's part "select", or "selectTempUser" for a group player, if it has one.
class OrientationSwap final : public Component {
public:
    void UpdateOrientation(bool pForce);

private:
    void OnStart() override { UpdateOrientation(true); }
    void OnUpdate(float) override { UpdateOrientation(false); }

    Bound<SceneObject> _portraitSceneObject{this, "portrait"};
    Bound<SceneObject> _landscapeSceneObject{this, "landscape"};
    bool _isPortrait = false;
};

/// Writes one time into all its labels named "timerText".
class CountdownHandler final : public Component {
public:
    void SetTimer(std::string_view pTime);

private:
    BoundList<Label> _timerTexts{this, "timerText"};
};

} // namespace Quillon::Kinetra
