/*
 * Times the phases of the light and announces each change. UpdateFromWorld adds up the running
 * time, and once the drawn interval is used up it switches the colour, restarts the clock and
 * draws the next length. A switch sets the new colour first, since the callout reads it, and tells
 * the listeners of OnLightSwitched last.
 */
#include "games/redlight/lights.h"

#include "engine/core/random.h"
#include "frame/constants.h"
#include "frame/rdebug.h"
#include "games/frame/cue.h"

namespace Quillon::Kinetra {

namespace {

constexpr std::string_view RED_LIGHT_VO[] = {"Coach_Don't_Be_Movin", "Coach_Hold_it"};
constexpr float COACH_VO_EARLIEST = 1;
constexpr float COACH_VO_MARGIN = 2;

} // namespace

void Lights::UpdateFromWorld(float pDeltaTime) {
    _currentTime += pDeltaTime;
    // The interval starts at 0, so unless DrawInterval has been called before, the first update
    // switches at once, from red to green.
    if (_randomInterval > _currentTime)
        return;
    SwitchColour();
    _currentTime = 0;
    DrawInterval();
}

void Lights::DrawInterval() {
    _randomInterval = Random::Range(MIN_SWITCH_INTERVAL, MAX_SWITCH_INTERVAL);
}

void Lights::SwitchColour() {
    const bool toRed = _currentLightColour == LightColour::Green;
    _currentLightColour = toRed ? LightColour::Red : LightColour::Green;
    OnPlaySound(toRed ? "Air_Horn_Red_Light" : "Ref_Whistle_Go", BundleType::RedLightGreenLight);
    OnPlayMusic(toRed ? "AMB_Red_Light_Clock_&_Amb" : "MUS_In-Game_Lp", BundleType::RedLightGreenLight);
    HandleCoachVO();
    SayColour();
    OnLightSwitched(_currentLightColour);
}

void Lights::SayColour() const {
    SayCue(_currentLightColour == LightColour::Red ? Constants::CALLOUT_RLGL_RED : Constants::CALLOUT_RLGL_GREEN);
}

// Timed from the phase that has just ended, since the next one has not been drawn yet.
void Lights::HandleCoachVO() {
    if (_randomInterval == 0) {
        RDebug::LogWarning("The variable _randomInteraval = 0");
        return;
    }
    // After a phase of 6 s the delay lies between 1 and 4 s; after one of 3 s it is 1 s.
    const float delay = Random::Range(COACH_VO_EARLIEST, _randomInterval - COACH_VO_MARGIN);
    Tweens()
        .DelayedCall(delay,
                     [this] {
                         // The colour is read when the call fires, not when it is set up.
                         OnPlaySound(_currentLightColour == LightColour::Green ? "Coach_Nice_Moves"
                                                                               : Random::Pick(RED_LIGHT_VO),
                                     BundleType::RedLightGreenLight);
                     })
        .Id(TWEEN_ID_COACH_VO);
}

void Lights::Pause() {
    TweenFactory::Pause(TWEEN_ID_COACH_VO);
}

void Lights::Unpause() {
    TweenFactory::Play(TWEEN_ID_COACH_VO);
}

void Lights::OnDestroyed() {
    OnPlaySound.Clear();
    OnPlayMusic.Clear();
}

} // namespace Quillon::Kinetra
