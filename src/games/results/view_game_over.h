#pragma once

#include "avatar/figure/avatar_renderer.h"
#include "engine/ui/particles.h"
#include "frame/views/view.h"
#include "games/frame/game_tokens.h"
#include "games/results/skill_flow.h"
#include "shared/progress_bar_control.h"

namespace Quillon::Kinetra {

/// One number of the results with its title. Goes on a Parts/ScoreBar.
class GameOverCounterComponent final : public Component {
public:
    void Show(std::string_view pTitle, int pValue);
    void SetChecked(bool pChecked) { _check->SetActive(pChecked); }
    /// Its title and number as spoken, or nothing while it is not shown.
    std::string Spoken() const { return Object().ActiveSelf() ? _label->SpokenName() : ""; }

private:
    Bound<Label> _counter{this, "counter"};
    Bound<Label> _title{this, "title"};
    Bound<SceneObject> _check{this, "check"};
    Bound<Accessible> _label{this, ""};
};

class ViewGameOverMediator final : public ViewMediator {
public:
    explicit ViewGameOverMediator(View& pView);
};

/// The results of any game: the outcome, then the points, then the skills. The token's body is a ViewGameOverData.
class ViewGameOver final : public ViewOf<ViewGameOverMediator> {
    void OnCreated() override;
    void OnEnterUse() override;

    void SetupGameOverView(const ViewGameOverData& pData);
    /// Fills the bars, and tells whether the game was won.
    bool ShowScores(const ViewGameOverData& pData);
    void SetupAvatar(bool pWon);
    void NewHighScore();
    void LevelComplete();
    void LevelLose();
    void MoveToGameOver();
    void RevealResults();
    void AwardProgress();
    void ListenToProgressBar();
    void GoodJob();
    void Continue();
    void PlayEasterEggConfetti();

    Bound<GameOverCounterComponent> _upperBar{this, "upperBar"};
    Bound<GameOverCounterComponent> _lowerBar{this, "lowerBar"};
    Bound<GameOverCounterComponent> _midBar{this, "midBar"};
    Bound<SceneObject> _gameLogo{this, "logo"};
    Bound<ParticleEffect> _confetti{this, "confetti"};
    Bound<ParticleEffect> _easterEggConfetti{this, "avatarConfetti"};
    Bound<SceneObject> _initialPanel{this, "initialPanel"};
    Bound<SceneObject> _gameOverPanel{this, "gameOverPanel"};
    Bound<Button> _okayButton{this, "okayButton"};
    Bound<Button> _avatarButton{this, "avatarButton"};
    Bound<AvatarRenderer> _avatarRenderer{this, "avatar"};
    Bound<ProgressBarControl> _progressBar{this, "ProgressBar"};
    Bound<SkillFlow> _skillFlow{this, ""};
    Property<std::string> _gameName{this, "game"};
    Property<std::string> _outcome{this, "outcome"};

    GameID _gameId = GameID::Tag;
    int _scoreEarned = 0;
    bool _allowParticles = true;
};

} // namespace Quillon::Kinetra
