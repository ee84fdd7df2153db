/*
 * Builds the tweak panel from templates and keeps two maps by token ID, one for the switches and
 * one for the open widgets. A click on a switch flips its checked state, and the new state decides
 * whether the widget is made or destroyed. The switch's handler and the widget share the token, so
 * its value outlasts the widget. Init must run before Add, which needs the template path.
 */
#include "services/debug/debug_manager.h"

#include "engine/scene/scene.h"

namespace Quillon {

DebugManager& DebugManager::Create(const ObjectRef& pParent, Callback pOnValueChanged, Callback pOnModActivated,
                                   Callback pOnModDeactivated) {
    auto& panel = Templates::Instantiate<DebugManager>(fmt::format("{}DebugManager", TEMPLATES), pParent);
    panel.Init(TEMPLATES, std::move(pOnValueChanged), std::move(pOnModActivated), std::move(pOnModDeactivated));
    return panel;
}

void DebugManager::Init(std::string_view pPathToTemplates, Callback pOnValueChanged, Callback pOnModActivated,
                        Callback pOnModDeactivated) {
    _pathToTemplates = pPathToTemplates;
    _valueChangedCallback = std::move(pOnValueChanged);
    _modActivatedCallback = std::move(pOnModActivated);
    _modDeactivatedCallback = std::move(pOnModDeactivated);
}

void DebugManager::Add(const DebugTokenPtr& pToken) {
    if (pToken->ID.empty() || HasSwitch(pToken->ID))
        return;
    auto& button = Templates::Instantiate<Button>(_pathToTemplates + "DebugButton", _switchesContent);
    button.Object().SetName("DebugButton" + pToken->ID);
    button.SetText(pToken->ID);
    button.OnClick.Add(*this, [this, &button, pToken] { OnSwitchClicked(button, pToken); });
    _switches.emplace(pToken->ID, button.Object());
}

void DebugManager::Remove(const std::string& pID) {
    // An unknown ID gives an empty node, and nothing happens.
    if (const auto removed = _switches.extract(pID))
        removed.mapped()->DestroyImmediate();
}

void DebugManager::OnSwitchClicked(Button& pButton, const DebugTokenPtr& pToken) {
    pButton.SetChecked(!pButton.IsChecked());
    if (pButton.IsChecked())
        ActivateMod(pToken);
    else
        DeactivateMod(*pToken);
}

void DebugManager::ActivateMod(const DebugTokenPtr& pToken) {
    // Remove leaves an open widget behind, so a new switch for the same ID can lead here while
    // that widget still exists.
    if (HasModifier(pToken->ID))
        return;
    if (_modActivatedCallback)
        _modActivatedCallback(*pToken);
    // A Slider token with the ID SliderGroup uses the template Mods/ModSlider, and its widget is
    // named ModSlider-SliderGroup.
    const std::string kind = "Mod" + EnumName(pToken->Type);
    const Handle<SceneObject> widget = Templates::Instantiate(_pathToTemplates + "Mods/" + kind, _modsContent);
    DebugMod::AddTo(*widget, pToken, _valueChangedCallback);
    widget->SetName(kind + "-" + pToken->ID);
    _mods.emplace(pToken->ID, widget);
}

void DebugManager::DeactivateMod(DebugToken& pToken) {
    if (!HasModifier(pToken.ID))
        return;
    // The callback runs while the widget and its map entry still exist.
    if (_modDeactivatedCallback)
        _modDeactivatedCallback(pToken);
    _mods.extract(pToken.ID).mapped()->DestroyImmediate();
}

void DebugManager::SetDockOption(Dock pDock) {
    _dockOption = pDock;
    Log::Info("DOCK OPTION CHANGED: " + EnumName(pDock));
    // Top and Bottom are remembered, but the side stays as it was: after Left and then Top,
    // _dockedLeft is still true.
    if (pDock == Dock::Left || pDock == Dock::Right)
        _dockedLeft = pDock == Dock::Left;
}

} // namespace Quillon
