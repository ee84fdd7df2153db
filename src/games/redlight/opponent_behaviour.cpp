/*
 * Steers the two computer dancers through a round. Setup stores the handles, and Init then
 * prepares each dancer, dresses it and subscribes to the lights and to the dancers' own events.
 * From there each light switch sets the states of the dancers, while the game calls
 * UpdateOpponents in every running frame. In the challenge, looks and mistakes are drawn at random
 * and a dancer that is out comes back; otherwise the looks are presets and the chance of a mistake
 * follows the time left.
 */
#include "games/redlight/opponent_behaviour.h"

#include "avatar/figure/appearance_definition.h"
#include "data/data_manager.h"
#include "engine/core/random.h"
#include "games/redlight/red_light_green_light.h"

namespace Quillon::Kinetra {

namespace {

using State = Dancer::DancerState;

/// By practice level. Only the first is reached from the lobby; the challenge draws looks at random.
const std::array<std::array<const AvatarAppearance*, 2>, 5> DEFAULT_APPEARANCES{{
    {&AppearanceDefinition::BEACH_BUD, &AppearanceDefinition::ASTRONAUT},
    {&AppearanceDefinition::SAFARI, &AppearanceDefinition::MAD_SCIENTIST},
    {&AppearanceDefinition::SECRET_AGENT, &AppearanceDefinition::SAMURAI},
    {&AppearanceDefinition::STREET_ARTIST, &AppearanceDefinition::CHEF},
    {&AppearanceDefinition::DJ, &AppearanceDefinition::NINJA},
}};

/// (share of the round still left, chance of a mistake at a red light), by rising share.
constexpr std::pair<float, float> CHANCES_OF_MESSING_UP[] = {{0.25f, 0.99f}, {0.5f, 0.66f}, {0.75f, 0.33f}, {0.9f, 0}};

/// Skin and hair come from all but the last colour of their lists.
constexpr int DRAWN_COLOURS = 7;

} // namespace

// Only stores what it is given, and Init relies on it. The list may hold two opponents at most,
// since the presets of a level and previousTeams have two places each.
void OpponentBehaviour::Setup(std::vector<Handle<DancingOpponent>> pOpponents, Lights& pLights,
                              RedLightGreenLight& pGame) {
    _dancingOpponents = std::move(pOpponents);
    _lights = pLights;
    _redLightGreenLight = pGame;
}

void OpponentBehaviour::Init() {
    // Read before the loop, because SetOpponentAppearance chooses by it.
    _isChallengeMode = _redLightGreenLight->IsChallenge();
    for (int index = static_cast<int>(_dancingOpponents.size()) - 1; index >= 0; --index) {
        DancingOpponent& opponent = *_dancingOpponents[index];
        opponent.DancerID = "_OPPONENT_" + std::to_string(index);
        opponent.Init();
        opponent.IndexInOpponentsArray = index;
        SetOpponentAppearance(index);
        // The number that both events carry is used as an index into _dancingOpponents.
        opponent.OnResetState.Add(*this, [this](int pIndex) { ResetOpponentState(pIndex); });
        opponent.OnRespawn.Add(*this, [this](int pIndex) { SetOpponentAppearance(pIndex); });
        opponent.IsChallengeMode = _isChallengeMode;
        opponent.SetState(State::Idle);
    }
    _lights->OnLightSwitched.Add(*this, [this](Lights::LightColour pColour) { ChangeOpponentStates(pColour); });
}

void OpponentBehaviour::SetOpponentAppearance(int pIndex) {
    DancingOpponent& opponent = *_dancingOpponents[pIndex];
    if (_isChallengeMode)
        return opponent.SetAppearance(GenerateRandomAppearance(pIndex));
    // A difficulty outside the table takes the nearest level: 7 becomes 4, and -1 becomes 0.
    const int level =
        std::clamp(_redLightGreenLight->Difficulty(), 0, static_cast<int>(DEFAULT_APPEARANCES.size()) - 1);
    // A copy, since the presets are shared constants and the team is filled in here.
    AvatarAppearance preset = *DEFAULT_APPEARANCES[level][pIndex];
    preset.Team = DataManager::Instance().GetTeamByAbbreviation(preset.TeamAbbreviation);
    opponent.SetAppearance(preset);
}

AvatarAppearance OpponentBehaviour::GenerateRandomAppearance(int pIndex) {
    const TeamList& teams = DataManager::Instance().GetCachedTeams();
    AvatarAppearance appearance{
        .Outfit = Random::Pick(Defines::Outfits),
        .Gender = Random::Range(0, 2) == 1 ? "Boy" : "Girl",
        .SkinTone = Defines::SkinColors[Random::Range(0, DRAWN_COLOURS)],
        .HairColor = Defines::HairColors[Random::Range(0, DRAWN_COLOURS)],
    };
    // The last team is never drawn, nor one that either opponent wore last, while there are others to draw.
    std::vector<TeamDataPtr> candidates(teams.begin(), teams.end() - (teams.empty() ? 0 : 1));
    // Of four teams the fourth is left out; if the first two were worn last, only the third
    // remains. Of three teams both candidates may be the ones worn last, and then nothing is
    // erased and one of them is worn again.
    if (std::ranges::any_of(candidates, [&](const TeamDataPtr& pTeam) {
            return std::ranges::find(previousTeams, pTeam) == previousTeams.end();
        }))
        std::erase_if(candidates, [&](const TeamDataPtr& pTeam) {
            return std::ranges::find(previousTeams, pTeam) != previousTeams.end();
        });
    if (!candidates.empty()) {
        appearance.Team = Random::Pick(candidates);
        appearance.TeamAbbreviation = appearance.Team->Abbreviation;
    }
    // With no team to draw this stores null, and the opponent's former team no longer counts as
    // worn.
    previousTeams[pIndex] = appearance.Team;
    return appearance;
}

void OpponentBehaviour::ChangeOpponentStates(Lights::LightColour pColour) {
    for (int index = static_cast<int>(_dancingOpponents.size()) - 1; index >= 0; --index) {
        DancingOpponent& opponent = *_dancingOpponents[index];
        // Each living opponent has a draw of its own, so at one red light both, one or neither may
        // err. One that is out comes back at the next switch to either colour in the challenge,
        // and stays out otherwise.
        if (opponent.IsAlive)
            opponent.SetState(pColour == Lights::LightColour::Green ? State::Moving
                              : IsOpponentMessingUp()               ? State::MessingUp
                                                                    : State::Freezing);
        else if (_isChallengeMode)
            opponent.SetState(State::Spawning);
    }
}

bool OpponentBehaviour::IsOpponentMessingUp() const {
    if (_isChallengeMode)
        return Random::Range(0.0f, 1.0f) <= CHALLENGE_MODE_FAIL_PROBABILITY;
    const float share = _redLightGreenLight->ShareOfRoundLeft();
    // Runs from the highest share down and takes the first row that the share reaches. With 0.6 of
    // the round left it passes 0.9 and 0.75 and stops at 0.5, for a chance of 0.66. Below 0.25 no
    // row fits and the answer is false.
    for (auto pair = std::rbegin(CHANCES_OF_MESSING_UP); pair != std::rend(CHANCES_OF_MESSING_UP); ++pair)
        if (pair->first <= share)
            return Random::Range(0.0f, 1.0f) <= pair->second;
    return false;
}

void OpponentBehaviour::ResetOpponentState(int pIndex) {
    // Goes by the light showing now, so the dancer rejoins in step even if the colour has changed
    // in the meantime.
    _dancingOpponents[pIndex]->SetState(_lights->CurrentLightColour() == Lights::LightColour::Red ? State::Freezing
                                                                                                  : State::Moving);
}

void OpponentBehaviour::UpdateOpponents(float pDeltaTime) {
    for (auto opponent = _dancingOpponents.rbegin(); opponent != _dancingOpponents.rend(); ++opponent)
        (*opponent)->UpdateDancer(pDeltaTime);
}

void OpponentBehaviour::Pause() {
    for (const auto& opponent : _dancingOpponents)
        opponent->Pause();
}

void OpponentBehaviour::Unpause() {
    for (const auto& opponent : _dancingOpponents)
        opponent->Unpause();
}

void OpponentBehaviour::KillRemainingOpponents() {
    // Dancers already out are skipped, so they do not enter Dead a second time.
    for (const auto& opponent : _dancingOpponents)
        if (opponent->IsAlive)
            opponent->SetState(State::Dead);
}

void OpponentBehaviour::OnDestroyed() {
    // The handlers capture this component and must not outlive it. The dancers or the lights may
    // be gone first, so each handle is tested.
    for (const auto& opponent : _dancingOpponents)
        if (opponent) {
            opponent->OnResetState.Remove(*this);
            opponent->OnRespawn.Remove(*this);
        }
    if (_lights)
        _lights->OnLightSwitched.Remove(*this);
}

} // namespace Quillon::Kinetra
