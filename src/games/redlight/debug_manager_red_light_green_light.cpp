/*
 * Builds the slider panel from one table and keeps the sliders and the game's tuning values in
 * step. Each row of the table ties an ID to a range and to a member of the game. OnStart makes a
 * slider from each row, and both callbacks go back through Resolve to find the slider and the live
 * value behind a token. A token that is no slider or matches no row is logged and changes nothing.
 */
#include "games/redlight/debug_manager_red_light_green_light.h"

#include "engine/scene/scene.h"
#include "frame/rdebug.h"
#include "games/redlight/red_light_green_light.h"
#include "services/debug/debug_manager.h"

namespace Quillon::Kinetra {

namespace {

using ID = DebugManagerRedLightGreenLight::ControlID;

struct Control {
    ID id;
    const char* title;
    float least, most;
    // Names the member without any object, so the table can be constant; Resolve joins it to the
    // game.
    float RedLightGreenLight::*property;
};

// OnStart and Resolve both walk this table, so a new slider takes one ControlID and one row.
constexpr Control CONTROLS[] = {
    {ID::MaxShakingDuration, "Max shaking duration", 0.1f, 5, &RedLightGreenLight::ShakingDurationThreshold},
    {ID::MaxFreezingDuration, "Max not shaking duration", 0.1f, 5, &RedLightGreenLight::FreezingDurationThreshold},
    {ID::ScoreMultiplier, "Score Multiplier", 1, 100, &RedLightGreenLight::ScoreMultiplier},
    {ID::BaseFreezingPoint, "Base freezing point", 1, 100, &RedLightGreenLight::BaseFreezingPoint},
    {ID::FreezingBonusIncrement, "Freezing bonus increment", 1, 50, &RedLightGreenLight::FreezingBonusIncrement},
};

/// The slider and the game's value that it stands for.
std::pair<DebugTokenSlider*, float*> Resolve(DebugToken& pToken, RedLightGreenLight& pGame) {
    auto* slider = dynamic_cast<DebugTokenSlider*>(&pToken);
    for (const Control& control : CONTROLS)
        if (slider && pToken.ID == EnumName(control.id))
            return {slider, &(pGame.*control.property)};
    RDebug::LogError("Couldn't resolve debug token id");
    return {nullptr, nullptr};
}

} // namespace

void DebugManagerRedLightGreenLight::OnStart() {
    const Handle<RedLightGreenLight> game = Scene::FindComponent<RedLightGreenLight>();
    const auto onValueChanged = [game](DebugToken& pToken) {
        if (const auto [slider, value] = Resolve(pToken, *game); slider)
            *value = slider->Value;
    };
    // The other direction: the slider takes over the value in force.
    const auto onModActivated = [game](DebugToken& pToken) {
        if (const auto [slider, value] = Resolve(pToken, *game); slider)
            slider->Value = *value;
    };
    DebugManager& panel = DebugManager::Create(Object(), onValueChanged, onModActivated);
    for (const Control& control : CONTROLS)
        panel.Add(std::make_shared<DebugTokenSlider>(std::string(EnumName(control.id)), control.title, control.least,
                                                     control.most, false));
    panel.SetDockOption(DebugManager::Dock::Right);
}

} // namespace Quillon::Kinetra
