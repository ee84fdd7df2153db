/*
 * Plays red light, green light through simulated input, one decision a frame. Act learns the light
 * from the game or, with the screen reader, from the spoken callouts, and Dance turns a decision
 * to move into a tilt, key press, touch or tap. Whenever it should hold still, Act lays the device
 * flat.
 */
#include "support/scripted_dancer.h"

#include "engine/core/clock.h"

#include <cmath>

namespace Quillon::Kinetra {
namespace {

/// A press about every tenth of a second, which is faster than a shake counts.
constexpr int FRAMES_A_PRESS_AT_60 = 7;
constexpr Vec3 FLAT{0, 0, -1};
constexpr float SHAKES_A_SECOND = 1.5f;

} // namespace

RedLightGreenLight& OpenRedLight(App& pApp, int pDifficulty) {
    pApp.Become(0).Open(ViewName::ViewGameRedLightGreenLight, pDifficulty);
    return *Handle(Scene::FindComponent<RedLightGreenLight>());
}

void ScriptedDancer::PlayUntil(const std::function<bool()>& pCondition, float pSeconds) {
    // The condition comes first, so no move is made once it holds; the comma makes the lambda
    // yield false after acting.
    _app.AdvanceUntil([&] { return pCondition() || (Act(), false); }, pSeconds);
}

bool ScriptedDancer::HeardGreen() {
    // _heard persists between calls, so each phrase is read once and the latest callout wins.
    // Before the first one the light counts as red.
    for (; _heard < _app.spoken.size(); ++_heard)
        if (_app.spoken[_heard] == Constants::CALLOUT_RLGL_GREEN || _app.spoken[_heard] == Constants::CALLOUT_RLGL_RED)
            _green = _app.spoken[_heard] == Constants::CALLOUT_RLGL_GREEN;
    return _green;
}

void ScriptedDancer::Act() {
    ++_frame;
    if (!_game || _game->CurState() != BaseGame::State::Running) {
        _app.Tilt(FLAT);
        return;
    }
    const bool green = _way == Way::ScreenReader
                           ? HeardGreen()
                           : _game->GetLights().CurrentLightColour() == Lights::LightColour::Green;
    if (green == _good)
        Dance();
    else
        _app.Tilt(FLAT);
}

void ScriptedDancer::Dance() {
    if (_way == Way::Motion) {
        // Round and round, so that one axis or the other is always swinging out.
        const float turn = static_cast<float>(Time::SinceStart()) * SHAKES_A_SECOND * 2 * 3.14159f;
        _app.Tilt({0.6f * std::sin(turn), 0.6f * std::cos(turn), -0.6f});
        return;
    }
    // Keeps the press rate steady at other frame rates: 7 frames at 60 a second, 14 at 120. The
    // minimum of 1 keeps the modulo below from dividing by zero on very long frames.
    const int framesAPress = std::max(1, static_cast<int>(FRAMES_A_PRESS_AT_60 / (60 * Time::Delta()) + 0.5f));
    if (_frame % framesAPress != 0)
        return;
    if (_way == Way::Keys) {
        _app.SetKey(KeyCode::Space, true);
        _app.SetKey(KeyCode::Space, false);
    } else if (_way == Way::Pointer) {
        _app.Touch("Dance");
    } else {
        _app.Tap({0.5f, 0.5f});
    }
}

} // namespace Quillon::Kinetra
