/*
 * Links a debug slider to the player's speed in both directions. One callback writes the slider's
 * value to the runner's Speed, the other sets the slider from the runner, and both first pass
 * their token through AsSpeedSlider.
 */
#include "games/runner/debug_manager_tag.h"

#include "engine/scene/scene.h"
#include "frame/rdebug.h"
#include "games/runner/runners/running_player.h"
#include "services/debug/debug_manager.h"

namespace Quillon::Kinetra {

namespace {

constexpr float LEAST_SPEED = 1;
constexpr float MOST_SPEED = 100;

// A token that is no slider gives null in silence, while a slider with a foreign ID also logs an
// error.
DebugTokenSlider* AsSpeedSlider(DebugToken& pToken) {
    auto* slider = dynamic_cast<DebugTokenSlider*>(&pToken);
    if (!slider || pToken.ID == EnumName(DebugManagerTag::ControlID::SPEED))
        return slider;
    RDebug::LogError("Couldn't resolve debug token id");
    return nullptr;
}

} // namespace

void DebugManagerTag::OnStart() {
    // Looked up once and captured by both callbacks, so the player must be in the scene before
    // this runs.
    const Handle<RunningPlayer> runner = Scene::FindComponent<RunningPlayer>();
    const auto onValueChanged = [runner](DebugToken& pToken) {
        if (const auto* slider = AsSpeedSlider(pToken))
            runner->Speed = slider->Value;
    };
    const auto onModActivated = [runner](DebugToken& pToken) {
        if (auto* slider = AsSpeedSlider(pToken))
            slider->Value = runner->Speed;
    };
    DebugManager& panel = DebugManager::Create(Object(), onValueChanged, onModActivated);
    panel.Add(std::make_shared<DebugTokenSlider>(EnumName(ControlID::SPEED), "Speed", LEAST_SPEED, MOST_SPEED, false));
    panel.SetDockOption(DebugManager::Dock::Right);
}

} // namespace Quillon::Kinetra
