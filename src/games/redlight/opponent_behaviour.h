/*
 * Declares the component that stands between the game, its lights and the two opponents. Setup
 * comes first, then Init, and after that light switches and the game's calls drive it.
 */
#pragma once

#include "data/team_data.h"
#include "games/redlight/dancer.h"

namespace Quillon::Kinetra {

// Declared only, because the game's header includes this one.
class RedLightGreenLight;

/// Dresses the two computer dancers and decides, at every red light, which of them errs.
class OpponentBehaviour final : public Component {
public:
    static constexpr float CHALLENGE_MODE_FAIL_PROBABILITY = 0.75f;

    void Setup(std::vector<Handle<DancingOpponent>> pOpponents, Lights& pLights, RedLightGreenLight& pGame);
    void Init();
    void SetOpponentAppearance(int pIndex);
    void UpdateOpponents(float pDeltaTime);
    void Pause();
    void Unpause();
    void KillRemainingOpponents();
    void ChangeOpponentStates(Lights::LightColour pColour);
    bool IsOpponentMessingUp() const;
    void ResetOpponentState(int pIndex);
    AvatarAppearance GenerateRandomAppearance(int pIndex);

    const std::vector<Handle<DancingOpponent>>& Opponents() const { return _dancingOpponents; }

private:
    void OnDestroyed() override;

    std::vector<Handle<DancingOpponent>> _dancingOpponents;
    Handle<Lights> _lights;
    Handle<RedLightGreenLight> _redLightGreenLight;
    bool _isChallengeMode = false;
    // The team each opponent wore last, by index, and null before the first draw;
    // GenerateRandomAppearance avoids both entries for either opponent.
    std::array<TeamDataPtr, 2> previousTeams;
};

} // namespace Quillon::Kinetra
