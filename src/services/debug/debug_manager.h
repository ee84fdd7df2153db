#pragma once

#include "services/debug/debug_mods.h"

#include <map>

namespace Quillon {

/// The developer's tweak panel: a strip of switches, one for each token, each of which opens a widget for it.
class DebugManager final : public Component {
public:
    QUILLON_NESTED_ENUM(Dock, Left, Right, Top, Bottom);
    using Callback = DebugMod::Callback;

    static constexpr std::string_view TEMPLATES = "Quillon/Debug/";

    /// Makes the panel under a UI object and calls Init.
    static DebugManager& Create(const ObjectRef& pParent, Callback pOnValueChanged, Callback pOnModActivated = {},
                                Callback pOnModDeactivated = {});
    /// pOnModActivated comes before the widget is made: the moment to put the live value into the token.
    void Init(std::string_view pPathToTemplates, Callback pOnValueChanged, Callback pOnModActivated,
              Callback pOnModDeactivated);

    /// Ignores an empty ID, and one that has a switch already.
    void Add(const DebugTokenPtr& pToken);
    /// Removes the switch. A widget that is open stays.
    void Remove(const std::string& pID);
    bool HasSwitch(const std::string& pID) const { return _switches.contains(pID); }
    bool HasModifier(const std::string& pID) const { return _mods.contains(pID); }

    Dock DockOption() const { return _dockOption; }
    /// Only Left and Right move the panel.
    void SetDockOption(Dock pDock);

private:
    void OnSwitchClicked(Button& pButton, const DebugTokenPtr& pToken);
    void ActivateMod(const DebugTokenPtr& pToken);
    void DeactivateMod(DebugToken& pToken);

    Bound<SceneObject> _switchesContent{this, "switches"};
    Bound<SceneObject> _modsContent{this, "mods"};
    Property<bool> _dockedLeft{this, "dockedLeft"};

    std::string _pathToTemplates;
    Dock _dockOption = Dock::Right;
    Callback _valueChangedCallback;
    Callback _modActivatedCallback;
    Callback _modDeactivatedCallback;
    std::map<std::string, Handle<SceneObject>> _switches;
    std::map<std::string, Handle<SceneObject>> _mods;
};

} // namespace Quillon
