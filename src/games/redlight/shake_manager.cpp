/*
 * Reduces each sensor report to one number and lets a press stand in for movement. A press only
 * sets a flag that the next report consumes, so reports have to keep coming for presses to count.
 * Init must precede SetInputEnabled, which uses both handles.
 */
#include "games/redlight/shake_manager.h"

#include "engine/core/random.h"
#include "engine/input/screen_reader.h"
#include "frame/widgets/accessibility.h"

namespace Quillon::Kinetra {

namespace {

constexpr int LEAST_PRESS_SHAKE = 1;
constexpr int MOST_PRESS_SHAKE = 4;

} // namespace

bool ShakeManager::PressesShake() {
    return ScreenReader::IsEnabled() || AccessibilityHighlightControl::UsingKeyboard() || !Input::HasAccelerometer();
}

void ShakeManager::Init(SensorInput& pSensorInput, SwipeInput& pSwipeInput) {
    _sensorInput = pSensorInput;
    _swipeInput = pSwipeInput;
}

void ShakeManager::SetInputEnabled(bool pIsEnabled) {
    if (!pIsEnabled) {
        _sensorInput->OnInputPush.Remove(*this);
        _swipeInput->OnSwipeComplete.Remove(*this);
        return;
    }
    // Keeps a repeated enable from adding the handler twice.
    if (!_sensorInput->OnInputPush.HasListeners())
        _sensorInput->OnInputPush.Add(*this, [this](const SensorInput::Report& pReport) { HandleInput(pReport); });
    if (!_swipeInput->OnSwipeComplete.HasListeners())
        _swipeInput->OnSwipeComplete.Add(*this, [this](InputDirection, Vec3) { HandleSwipe(); });
}

// Two directions above the threshold give 2; a force equal to it adds nothing.
void ShakeManager::HandleInput(const SensorInput::Report& pReport) {
    _inputValue = 0;
    for (const auto& [direction, data] : pReport)
        if (data.inputForce > InputThreshold)
            _inputValue += SHAKE_POINT;
    // A press replaces the counted value, and several presses between two reports count as one.
    if (std::exchange(_shakePressed, false))
        _inputValue = static_cast<float>(Random::Range(LEAST_PRESS_SHAKE, MOST_PRESS_SHAKE + 1));
}

void ShakeManager::HandleSwipe() {
    if (PressesShake())
        _shakePressed = true;
}

} // namespace Quillon::Kinetra
