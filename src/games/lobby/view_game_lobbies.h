#pragma once

#include "engine/ui/particles.h"
#include "frame/views/view.h"
#include "games/lobby/difficulty_button.h"
#include "games/lobby/game_catalog.h"

namespace Quillon::Kinetra {

class ViewGameLobbies;

class ViewGameLobbiesMediator final : public ViewMediatorOf<ViewGameLobbies> {
public:
    explicit ViewGameLobbiesMediator(View& pView);

    /// The choice between practice and the challenge is showing.
    bool ModeSelect = false;
    /// Practice levels remain to be completed.
    bool BeginnerMode = false;
};

/// One game's entrance: its practice levels and, once they are done, the challenge. The token's body is the GameID.
class ViewGameLobbies final : public ViewOf<ViewGameLobbiesMediator> {
public:
    static constexpr std::string_view TWEEN_ID_LOBBYBUTTONS = "TWEEN_ID_LOBBYBUTTONS";

    /// Shows the two modes, or else the practice levels.
    void SetModeSelect(bool pModeSelect, float pDelay);

private:
    void OnEnterUse() override;
    void OnLeaveUse() override;

    void SetupView();
    void AddPracticeButton(int pLevel, int pUnlocked, int pShown);
    void Celebrate(DifficultyButtonComponent& pButton, std::string_view pCoachMoment, int pUnlocked);
    void ShowHeader(std::string_view pText);
    void StartPractice(int pLevel);
    void StartGame(int pDifficulty);

    Bound<Button> _tryModeButton{this, "tryButton"};
    Bound<Button> _beginnerModeButton{this, "beginnerButton"};
    Bound<DifficultyButtonComponent> _challengeModeButton{this, "challengeButton"};
    Bound<SceneObject> _modeSelect{this, "modeSelect"};
    Bound<SceneObject> _difficultySelect{this, "difficultySelect"};
    Bound<ParticleEffect> _confetti{this, "confetti"};
    Bound<SceneObject> _logo{this, "logo"};
    Bound<SceneObject> _header{this, "header"};
    Property<std::string> _headerText{this, "header.text"};
    Property<std::string> _gameName{this, "game"};

    const GameInfo* _game = nullptr;
};

} // namespace Quillon::Kinetra
