#include "games/runner/course/landscape.h"

#include "games/runner/runner_assets.h"

namespace Quillon::Kinetra {

namespace {

/// The models in the order that they are passed. Each reaches from its origin STRETCH_LENGTH forward.
constexpr std::string_view STRETCHES[] = {"Stands", "Stands", "Park", "Fair", "Park", "Town",
                                          "Town",   "Park",   "Lake", "Lake", "Park", "Fair"};
constexpr float STRETCH_LENGTH = 30;
constexpr float LAP_LENGTH = STRETCH_LENGTH * std::size(STRETCHES);
/// A little more than the reach of the fog in UI/Scenes/Tag.
constexpr float SIGHT = 104;

} // namespace

void Landscape::OnCreated() {
    _sky = RUNNER_ASSETS.MakeModel("Sky", Object());
    float z = -STRETCH_LENGTH / 2;
    for (const std::string_view name : STRETCHES) {
        _stretches.emplace_back(RUNNER_ASSETS.MakeModel(name, Object()))->SetLocalPosition({0, 0, z});
        z += STRETCH_LENGTH;
    }
}

void Landscape::Follow(Vec3 pCamera) {
    _sky->SetLocalPosition({pCamera.x, 0, pCamera.z});
    for (const auto& stretch : _stretches) {
        float z = stretch->LocalPosition().z;
        if (const float laps = std::floor((z + STRETCH_LENGTH - pCamera.z) / LAP_LENGTH); laps != 0) {
            z -= laps * LAP_LENGTH;
            stretch->SetLocalPosition({0, 0, z});
        }
        if (const bool inSight = z < pCamera.z + SIGHT; inSight != stretch->ActiveSelf())
            stretch->SetActive(inSight);
    }
}

void Landscape::ResetRelativeToOrigin(float pOffset) {
    for (const auto& stretch : _stretches)
        stretch->SetLocalPosition(stretch->LocalPosition() - Vec3(0, 0, pOffset));
}

} // namespace Quillon::Kinetra
