#pragma once

#include "engine/ui/film.h"
#include "frame/views/view.h"
#include "games/lobby/game_catalog.h"

namespace Quillon::Kinetra {

/// An instruction beside the coach, who acts it out by switching between two poses. Goes on a Parts/TutorialPanel.
class ComponentTutorialPanel final : public Component {
    void OnEnabled() override;
    void OnDisabled() override { _swapping.Reset(); }
    void Swap();

    Bound<SceneObject> _coach{this, "coach"};
    Property<bool> _swapped{this, "swapped"};
    /// Seconds before the first switch.
    Property<float> _offset{this, "offset"};
    Scope _swapping;
};

class ViewTutorial;

class ViewTutorialMediator final : public ViewMediatorOf<ViewTutorial> {
public:
    explicit ViewTutorialMediator(View& pView);

    GameID gameType = GameID::Tag;
};

/// How to play one game, with a film of it. The token's body is the GameID.
class ViewTutorial final : public ViewOf<ViewTutorialMediator> {
    void OnEnterUse() override;
    void PlayEntrance();
    void Play(const GameInfo& pGame);

    BoundList<ComponentTutorialPanel> _instructions{this, "instruction"};
    Bound<SceneObject> _videoArea{this, "videoArea"};
    Bound<Film> _videoPlayer{this, "film"};
    Bound<Button> _button{this, "playButton"};
    Bound<Accessible> _headerLabel{this, "logo"};
    Bound<Accessible> _instructionLabel{this, "videoArea"};
    Property<std::string> _gameName{this, "game"};
    Property<bool> _lanes{this, "lanes"};
};

} // namespace Quillon::Kinetra
