#pragma once

#include "services/debug/debug_manager.h"

namespace Quillon {

/// A sample scene that shows how a tweak panel is set up, with a token of every kind.
class DebugManagerExample final : public Component {
public:
    QUILLON_NESTED_ENUM(ControlID, IndexerGroup, SliderScaleX, SliderGroup, TogglerVisibility, TriggerRandomColor,
                        IndexerDock, NONE);

private:
    void OnStart() override;
    void OnModActivated(DebugToken& pToken);
    void OnValueChanged(DebugToken& pToken);

    BoundList<SceneObject> _groupA{this, "groupA"};
    BoundList<SceneObject> _groupB{this, "groupB"};
    Bound<SceneObject> _scaleTarget{this, "scaleTarget"};
    Bound<SceneObject> _visibilityTarget{this, "visibilityTarget"};
    Bound<Image> _colorTarget{this, "colorTarget"};
    Handle<DebugManager> _panel;
};

} // namespace Quillon
