#pragma once

#include "engine/ui/widgets.h"

namespace Quillon::Kinetra {

class UserProxy;

/// The developer's short cuts for the active player.
class DebugMenu final : public Component {
public:
    static DebugMenu& CreateMenu(const ObjectRef& pParent, UserProxy& pUserProxy);

    void AddDebugOption(std::string_view pTitle, Action pAction);
    void CloseMenu() { Object().Destroy(); }
    void UnlockEverything();

private:
    void OnCreated() override;

    Bound<Button> _closeButton{this, "closeButton"};
    Bound<SceneObject> _debugOptionsParent{this, "options"};
    /// Proxies last for the whole run.
    UserProxy* _userProxy = nullptr;
};

} // namespace Quillon::Kinetra
