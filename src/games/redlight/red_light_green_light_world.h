#pragma once

#include "engine/ui/particles.h"
#include "engine/world/model.h"
#include "games/redlight/lights.h"

#include <span>

namespace Quillon::Kinetra {

/// A material whose colours have a green look and a red look. Each of the colours "_X" that has a partner "_XRed"
/// takes the blend of the two, washed out by "_Saturation" and lit by "_Brightness".
class ChangingColours {
public:
    ChangingColours(Material& pMaterial, std::string pBlendProperty, std::span<const std::string_view> pColours);

    Material& Target() const { return *_material; }
    const std::string& BlendProperty() const { return _blendProperty; }
    void Set(std::string_view pProperty, float pValue);
    /// The colour "_X" shows now.
    Color Shown(std::string_view pProperty) const;

private:
    struct Pair {
        std::string property;
        Color green, red;
    };

    void Apply();

    Material* _material;
    std::string _blendProperty;
    std::vector<Pair> _pairs;
};

/// Flashes the world and swaps its look at every switch of the light.
class RedLightGreenLightWorld final : public Component {
public:
    static constexpr std::string_view TWEEN_ID_CHANGE_LIGHTS = "TWEEN_ID_CHANGE_LIGHTS";

    /// The materials of the world, which blend by "_LerpAmount", and of the sky, which blends by "_Blend".
    void Setup(Lights& pLights, const std::vector<Material*>& pWorld, Material& pSky);
    void Init();
    void StartGame();
    void Pause();
    void Unpause();
    void ChangeObjectColour(Lights::LightColour pColour);
    const ChangingColours& Sky() const { return _materials.back(); }

private:
    void OnDestroyed() override;

    Handle<Lights> _lights;
    /// The world's, then the sky's.
    std::vector<ChangingColours> _materials;
};

/// The burst of points over the player's dancer.
class PointsParticle final : public Component {
public:
    using PlaySound = Event<std::string_view, BundleType>;

    void SetParticle(ParticleEffect& pParticle) { _particle = pParticle; }
    /// The effect's burst carries them; each call plays it afresh.
    void EmitParticles(int pCount);
    void SetPaused(bool pPaused);

    PlaySound OnPlaySound;

protected:
    virtual void HandleOnPlaySound(std::string_view pSoundName, BundleType pBundle);

private:
    void OnDestroyed() override { OnPlaySound.Clear(); }

    Handle<ParticleEffect> _particle;
};

} // namespace Quillon::Kinetra
