#pragma once

#include "games/frame/view_game.h"
#include "games/hud/game_hud.h"
#include "games/redlight/coach_manager.h"
#include "games/redlight/red_light_green_light.h"

namespace Quillon::Kinetra {

/// The display over the red-light-green-light game: score, time with a hurry-up pulse, the light, the countdown,
/// and the coach who calls each light.
class ViewGameRedLightGreenLight final : public ViewGame {
public:
    static constexpr std::string_view TWEEN_ID_ANIMATE_HUD = "TWEEN_ID_ANIMATE_HUD";
    static constexpr std::string_view TWEEN_ID_SPEECH_BUBBLE = "TWEEN_ID_SPEECH_BUBBLE";
    static constexpr float HURRY_SECONDS = 10;

    void AnimateIn() override;
    void Pause() override;
    void Unpause() override;

private:
    std::string_view GetGameSceneName() const override { return "RedLightGreenLight"; }
    std::string_view GetSpokenName() const override { return "Red Light Green Light Game"; }
    void OnEnterUse() override;
    void OnLeaveUse() override;
    void HandleSetupComplete() override;

    void UpdateTimeText(float pSeconds);
    void UpdateCoachSpeechBubble(Lights::LightColour pColour);
    void AnimateOutHUD();
    std::array<Handle<SceneObject>, 3> HudParts() const;

    Bound<Label> _score{this, "score"};
    Bound<Label> _time{this, "time"};
    Bound<SceneObject> _scoreBG{this, "scoreBG"};
    Bound<SceneObject> _timeBG{this, "timeBG"};
    Bound<SceneObject> _light{this, "light"};
    Bound<Accessible> _lightLabel{this, "lightWord"};
    Bound<GameCountdown> _countdown{this, "countdown"};
    Bound<CoachManager> _coach{this, "coachCorner"};
    Bound<Button> _danceButton{this, "danceButton"};
    /// Shows the time's other background.
    Property<bool> _hurry{this, "hurry"};
    Property<float> _timeTextSize{this, "timeTextSize"};
    Property<bool> _red{this, "red"};
    Property<bool> _lit{this, "lit"};
    Handle<RedLightGreenLight> _redLightGreenLight;
    bool _isAnimatingTimer = false;
    /// The template's, which a screen that is used again starts from.
    float _restingTimeTextSize = 0;
    /// The frame in which the pointer last let go of the dance button.
    std::int64_t _danceReleasedInFrame = -1;
};

} // namespace Quillon::Kinetra
