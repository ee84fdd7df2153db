#pragma once

#include "engine/scene/component.h"
#include "frame/framework_enums.h"

namespace Quillon::Kinetra {

/// The light of the red-light-green-light game. It has no clock of its own: the game advances it in every running
/// frame, so a paused or finished game holds it.
class Lights final : public Component {
public:
    QUILLON_NESTED_ENUM(LightColour, Red, Green);
    using PlaySound = Event<std::string_view, BundleType>;
    using PlayMusic = Event<std::string_view, BundleType>;

    static constexpr std::string_view TWEEN_ID_COACH_VO = "TWEEN_ID_COACH_VO";
    /// The shortest phase. The coach's line needs 3 s, and so does an opponent that is knocked out and comes back.
    static constexpr float MIN_SWITCH_INTERVAL = 3;
    static constexpr float MAX_SWITCH_INTERVAL = 6;

    void UpdateFromWorld(float pDeltaTime);
    void SwitchColour();
    /// Draws the length of the phase that is starting.
    void DrawInterval();
    LightColour CurrentLightColour() const { return _currentLightColour; }
    float RandomInterval() const { return _randomInterval; }
    void Pause();
    void Unpause();
    /// Tells the screen reader the light that is showing.
    void SayColour() const;

    Event<LightColour> OnLightSwitched;
    PlaySound OnPlaySound;
    PlayMusic OnPlayMusic;

private:
    void HandleCoachVO();
    void OnDestroyed() override;

    LightColour _currentLightColour = LightColour::Red;
    float _randomInterval = 0;
    float _currentTime = 0;
};

} // namespace Quillon::Kinetra
