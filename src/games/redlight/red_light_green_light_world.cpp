/*
 * Changes the stage's look at each light switch by tweening material properties. Setup wraps each
 * material in a ChangingColours, Init subscribes to the lights and gives the sky its starting
 * look, and ChangeObjectColour builds one timed sequence over all the wrappers. The tweens write
 * through Set, which recomputes the shown colours each time, so the material itself holds the
 * state of the blend. Setup has to run before Init, which uses both the lights and the last
 * wrapper.
 */
#include "games/redlight/red_light_green_light_world.h"

namespace Quillon::Kinetra {

namespace {

constexpr std::string_view SATURATION = "_Saturation";
constexpr std::string_view BRIGHTNESS = "_Brightness";
constexpr std::string_view RED_SUFFIX = "Red";
constexpr float FLASH_AT = 0.25f;
constexpr float SETTLE_AT = 0.5f;
constexpr float FLASH_SECONDS = 0.25f;
constexpr float FLASH_BRIGHTNESS = 2;
/// The colour slots of the stage's materials that have a red look.
constexpr std::string_view CHANGING_COLOURS[] = {"_Floor", "_Wall", "_Trim", "_Glow", "_Sky", "_Horizon"};

// The weights add up to 1, so a grey keeps its value: (0.5, 0.5, 0.5) gives 0.5.
float Luminance(Color pColor) {
    return 0.299f * pColor.r + 0.587f * pColor.g + 0.114f * pColor.b;
}

} // namespace

ChangingColours::ChangingColours(Material& pMaterial, std::string pBlendProperty,
                                 std::span<const std::string_view> pColours)
    : _material(&pMaterial), _blendProperty(std::move(pBlendProperty)) {
    // The green look is read once, from the same slot that Apply later writes, so the wrapper must
    // be built while the material still shows its own colours. "_Floor" is paired only if
    // "_FloorRed" exists too.
    for (std::string_view name : pColours)
        if (const std::string red = std::string(name) + std::string(RED_SUFFIX);
            pMaterial.HasProperty(name) && pMaterial.HasProperty(red))
            _pairs.push_back({std::string(name), pMaterial.GetColor(name), pMaterial.GetColor(red)});
}

void ChangingColours::Set(std::string_view pProperty, float pValue) {
    _material->SetFloat(pProperty, pValue);
    Apply();
}

Color ChangingColours::Shown(std::string_view pProperty) const {
    return _material->GetColor(pProperty);
}

// Starts from the stored pair and not from the shown colour, so clamping does not build up over a
// tween.
void ChangingColours::Apply() {
    const float blend = _material->GetFloat(_blendProperty);
    const float saturation = _material->GetFloat(SATURATION);
    const float brightness = _material->GetFloat(BRIGHTNESS);
    for (const Pair& pair : _pairs) {
        Color colour{Lerp(pair.green.r, pair.red.r, blend), Lerp(pair.green.g, pair.red.g, blend),
                     Lerp(pair.green.b, pair.red.b, blend), pair.green.a};
        const float grey = Luminance(colour);
        // With saturation 0 and brightness 2, a grey of 0.4 turns every channel into 0.8, and a
        // grey of 0.5 or more ends at 1, pure white.
        for (float* channel : {&colour.r, &colour.g, &colour.b})
            *channel = std::clamp(Lerp(grey, *channel, saturation) * brightness, 0.0f, 1.0f);
        _material->SetColor(pair.property, colour);
    }
}

void RedLightGreenLightWorld::Setup(Lights& pLights, const std::vector<Material*>& pWorld, Material& pSky) {
    _lights = pLights;
    for (Material* material : pWorld)
        _materials.emplace_back(*material, "_LerpAmount", CHANGING_COLOURS);
    // Goes in last because Init and Sky() find the sky with back().
    _materials.emplace_back(pSky, "_Blend", CHANGING_COLOURS);
}

void RedLightGreenLightWorld::Init() {
    _lights->OnLightSwitched.Add(*this, [this](Lights::LightColour pColour) { ChangeObjectColour(pColour); });
    // Red while the countdown runs.
    ChangingColours& sky = _materials.back();
    for (std::string_view property : {SATURATION, BRIGHTNESS, std::string_view(sky.BlendProperty())})
        sky.Set(property, 1);
}

void RedLightGreenLightWorld::StartGame() {
    _lights->DrawInterval();
    _lights->SwitchColour();
}

// From 0.25 s to 0.5 s the colours fade to a bright grey, at 0.5 s the blend jumps to the new
// look, and by 0.75 s saturation and brightness are back at 1. The jump falls where the hue is
// gone, which softens it.
void RedLightGreenLightWorld::ChangeObjectColour(Lights::LightColour pColour) {
    const float look = pColour == Lights::LightColour::Red ? 1 : 0;
    Tween sequence = Tweens().Sequence().Id(TWEEN_ID_CHANGE_LIGHTS);
    // The lambdas below keep references to the elements, so _materials must not grow while a
    // sequence is alive.
    for (ChangingColours& material : _materials) {
        const auto to = [this, &material](std::string_view pProperty, float pEnd, Ease pEase) {
            return Tweens()
                .To([&material, pProperty] { return material.Target().GetFloat(pProperty); },
                    [&material, pProperty](float pValue) { material.Set(pProperty, pValue); }, pEnd, FLASH_SECONDS)
                .Ease(pEase);
        };
        sequence.Insert(FLASH_AT, to(SATURATION, 0, Ease::InQuad));
        sequence.Insert(FLASH_AT, to(BRIGHTNESS, FLASH_BRIGHTNESS, Ease::InQuad));
        sequence.Insert(SETTLE_AT, to(SATURATION, 1, Ease::OutQuad));
        sequence.Insert(SETTLE_AT, to(BRIGHTNESS, 1, Ease::OutQuad));
        sequence.InsertCallback(SETTLE_AT, [&material, look] { material.Set(material.BlendProperty(), look); });
    }
}

void RedLightGreenLightWorld::Pause() {
    TweenFactory::Pause(TWEEN_ID_CHANGE_LIGHTS);
}

void RedLightGreenLightWorld::Unpause() {
    TweenFactory::Play(TWEEN_ID_CHANGE_LIGHTS);
}

void RedLightGreenLightWorld::OnDestroyed() {
    // The tween callbacks refer to elements of _materials, so they have to end before the
    // component does.
    TweenFactory::Kill(TWEEN_ID_CHANGE_LIGHTS);
    if (_lights)
        _lights->OnLightSwitched.Remove(*this);
}

void PointsParticle::EmitParticles(int pCount) {
    // The count only decides whether the burst plays: 1 and 50 look the same, and 0 still gives
    // the sound.
    if (pCount > 0)
        _particle->Play();
    HandleOnPlaySound("Thumbs_Up", BundleType::RedLightGreenLight);
}

void PointsParticle::SetPaused(bool pPaused) {
    _particle->SetPaused(pPaused);
}

void PointsParticle::HandleOnPlaySound(std::string_view pSoundName, BundleType pBundle) {
    OnPlaySound(pSoundName, pBundle);
}

} // namespace Quillon::Kinetra
