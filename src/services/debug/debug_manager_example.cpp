/*
 * Fills a tweak panel with six tokens and connects them to objects in the scene and to the panel
 * itself. Each token's ID is the name of a ControlID, and both handlers turn it back into the enum
 * to choose what to do. When a widget opens, OnModActivated copies the present state into the
 * token; when the user changes it, OnValueChanged carries the token's value back.
 */
#include "services/debug/debug_manager_example.h"

#include "engine/core/random.h"

namespace Quillon {

namespace {

using ControlID = DebugManagerExample::ControlID;
using Group = std::vector<Handle<SceneObject>>;

ControlID ControlOf(const DebugToken& pToken) {
    // An ID that names no control becomes NONE, which both handlers pass over.
    return EnumFromName<ControlID>(pToken.ID).value_or(ControlID::NONE);
}

template <class Token>
auto& ValueOf(DebugToken& pToken) {
    // A cast to the wrong kind throws std::bad_cast, so the type given in each case must match the
    // token made in OnStart.
    return dynamic_cast<Token&>(pToken).Value;
}

int CountShown(const Group& pGroup) {
    // Counts active members wherever they stand, while ShowFirst fills from the front, so a change
    // of the count can also change which members show.
    return static_cast<int>(std::ranges::count_if(pGroup, [](const auto& pMember) { return pMember->ActiveSelf(); }));
}

void ShowFirst(const Group& pGroup, int pCount) {
    // With a count of 2 and four members, the first two are shown and the others hidden. Zero
    // hides them all.
    for (const auto& member : pGroup)
        member->SetActive(pCount-- > 0);
}

Color RandomColor() {
    return {Random::Range(0.f, 1.f), Random::Range(0.f, 1.f), Random::Range(0.f, 1.f)};
}

} // namespace

void DebugManagerExample::OnStart() {
    using enum ControlID;
    _panel = DebugManager::Create(
        *this, [this](DebugToken& pToken) { OnValueChanged(pToken); },
        [this](DebugToken& pToken) { OnModActivated(pToken); },
        [](DebugToken& pToken) { Log::Info("Closed " + pToken.ID); });

    // The maximum is the group's size, not its last index: four members give the values 0 to 4,
    // and a step up from 4 wraps to 0.
    _panel->Add(std::make_shared<DebugTokenIndexer>(EnumName(IndexerGroup), "Group Count A", 0, _groupA.size(), true));
    _panel->Add(std::make_shared<DebugTokenSlider>(EnumName(SliderScaleX), "Scale X", 0, 1, false));
    _panel->Add(std::make_shared<DebugTokenSlider>(EnumName(SliderGroup), "Group Count B", 0, _groupB.size(), true));
    _panel->Add(std::make_shared<DebugTokenToggler>(EnumName(TogglerVisibility), "Show/Hide"));
    _panel->Add(std::make_shared<DebugTokenTrigger>(EnumName(TriggerRandomColor), "Randomize Colour"));

    const auto docks = EnumValues<DebugManager::Dock>();
    const auto dock =
        std::make_shared<DebugTokenIndexer>(EnumName(IndexerDock), "Dock Option", 0, docks.size() - 1, true);
    // The labels are pushed in the order of docks, because a label is found by using the value as
    // its index.
    for (const auto option : docks)
        dock->labelsForValues.push_back(EnumName(option));
    _panel->Add(dock);
}

void DebugManagerExample::OnModActivated(DebugToken& pToken) {
    switch (ControlOf(pToken)) {
    case ControlID::IndexerGroup: ValueOf<DebugTokenIndexer>(pToken) = CountShown(_groupA); break;
    case ControlID::SliderScaleX: ValueOf<DebugTokenSlider>(pToken) = _scaleTarget->LocalScale().x; break;
    case ControlID::SliderGroup: ValueOf<DebugTokenSlider>(pToken) = static_cast<float>(CountShown(_groupB)); break;
    case ControlID::TogglerVisibility: ValueOf<DebugTokenToggler>(pToken) = _visibilityTarget->ActiveSelf(); break;
    case ControlID::IndexerDock: ValueOf<DebugTokenIndexer>(pToken) = static_cast<int>(_panel->DockOption()); break;
    default: break;
    }
}

void DebugManagerExample::OnValueChanged(DebugToken& pToken) {
    switch (ControlOf(pToken)) {
    case ControlID::IndexerGroup: return ShowFirst(_groupA, ValueOf<DebugTokenIndexer>(pToken));
    // Y and Z become 1 with every change of X, whatever they were before.
    case ControlID::SliderScaleX: return _scaleTarget->SetLocalScale({ValueOf<DebugTokenSlider>(pToken), 1, 1});
    case ControlID::SliderGroup: return ShowFirst(_groupB, RoundToInt(ValueOf<DebugTokenSlider>(pToken)));
    case ControlID::TogglerVisibility: return _visibilityTarget->SetActive(ValueOf<DebugTokenToggler>(pToken));
    case ControlID::TriggerRandomColor: return _colorTarget->SetColor(RandomColor());
    case ControlID::IndexerDock: return _panel->SetDockOption(DebugManager::Dock(ValueOf<DebugTokenIndexer>(pToken)));
    case ControlID::NONE: return;
    }
}

} // namespace Quillon
