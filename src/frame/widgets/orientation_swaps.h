#pragma once

#include "engine/ui/widgets.h"
#include "frame/orientation.h"

namespace Quillon::Kinetra {

/// Gives its object the place and size of one of two others, which its item names in the properties portraitTrans
/// and landscapeTrans. Here a square screen counts as landscape. A name that leads nowhere is an error when the
/// template loads, and the object then keeps its own place.
class OrientationLayoutSwap final : public Component {
    void OnCreated() override;
    void OnUpdate(float pDeltaTime) override;
    Handle<SceneObject> FindReference(const Property<std::string>& pName) const;

    Property<std::string> _portraitName{this, "portraitTrans"};
    Property<std::string> _landscapeName{this, "landscapeTrans"};
    Handle<SceneObject> _portraitTrans;
    Handle<SceneObject> _landscapeTrans;
    float _lastRatio = 0;
};

/// Switches where the arrow keys lead from its control. The properties portraitNavigation and landscapeNavigation
/// each name the controls up, down, left and right ("" for none), or are empty for automatic navigation. Another
/// number of names, or a name that leads nowhere, is an error when the template loads.
class OrientationNavigationSwap final : public Component {
public:
    void SetOrientationNavigation(DeviceOrientation pOrientation);

private:
    void OnCreated() override;
    void OnStart() override;
    void Check(const Property<std::vector<std::string>>& pNavigation) const;

    Bound<Selectable> _selectable{this, ""};
    Property<std::vector<std::string>> _portraitNavigation{this, "portraitNavigation"};
    Property<std::vector<std::string>> _landscapeNavigation{this, "landscapeNavigation"};
};

} // namespace Quillon::Kinetra
