/*
 * Turns the window's events into key and pointer state that lasts a frame. InputQueue's functions
 * append events between frames; DeliverInput clears what the last frame reported, then takes
 * events in order until one has to wait. That one stays at the front, so later events, whether of
 * keys or pointer, wait behind it.
 */
#include "engine/input/input.h"

#include "engine/core/per_run.h"
#include "engine/engine.h"
#include "engine/frame_steps.h"
#include "engine/input/input_queue.h"
#include "engine/quick/host.h"

#include <deque>

namespace Quillon {
namespace {

using InputQueue::Change;

struct Queued {
    Change change;
    /// None for the pointer.
    std::optional<KeyCode> key;
    Vec2 position;
    bool onControl = false;
};

struct State {
    std::deque<Queued> queue;
    std::vector<KeyCode> down;
    Pointer pointer;
    Event<KeyCode> onKeyDown;
};

PerRun<State> s_State;

/// False if the event has to wait for the next frame.
bool Take(const Queued& pEvent) {
    if (pEvent.key) {
        // Down, Up, Down of one key takes two frames: the Up waits for the second, where the next
        // Down joins it.
        if (Input::KeyDown(*pEvent.key))
            return false;
        if (pEvent.change != Change::Up)
            s_State->down.push_back(*pEvent.key);
        return true;
    }
    Pointer& pointer = s_State->pointer;
    // Once a press or release is taken, even a move waits, so position stays where it happened.
    if (pointer.wentDown || pointer.wentUp)
        return false;
    pointer.position = pEvent.position;
    if (pEvent.change == Change::Down)
        pointer = {pEvent.position, true, true, false, pEvent.onControl};
    else if (pEvent.change == Change::Up)
        pointer.wentUp = std::exchange(pointer.held, false);
    return true;
}

} // namespace

void InputQueue::PushKey(KeyCode pKey, Change pChange) {
    s_State->queue.push_back({pChange, pKey});
}

void InputQueue::PushPointer(Change pChange, Vec2 pPosition) {
    s_State->queue.push_back({pChange, std::nullopt, pPosition});
}

void InputQueue::NoteControlPressed() {
    // Marks the newest event, so this must follow the press before anything else is queued.
    if (!s_State->queue.empty())
        s_State->queue.back().onControl = true;
}

// An Up taken after this finds held false and so leaves wentUp false.
void InputQueue::LetGo() {
    s_State->pointer.held = false;
}

void FrameSteps::DeliverInput() {
    State& state = s_State;
    state.down.clear();
    state.pointer.wentDown = state.pointer.wentUp = false;
    while (!state.queue.empty() && Take(state.queue.front()))
        state.queue.pop_front();
    // Handlers run once the queue is taken, so they see the frame's complete keys and pointer.
    for (const KeyCode key : state.down)
        state.onKeyDown(key);
}

bool Input::KeyDown(KeyCode pKey) {
    return std::ranges::count(s_State->down, pKey) > 0;
}

Event<KeyCode>& Input::OnKeyDown() {
    return s_State->onKeyDown;
}

const Pointer& Input::PrimaryPointer() {
    return s_State->pointer;
}

// Judged by whether the platform has a reading now, so the answer is not fixed.
bool Input::HasAccelerometer() {
    return Engine::Outside().Acceleration().has_value();
}

Vec3 Input::Acceleration() {
    return Engine::Outside().Acceleration().value_or(Vec3(0, 0, -1));
}

int Screen::Width() {
    return Host::Get().GetWindow().width();
}

int Screen::Height() {
    return Host::Get().GetWindow().height();
}

Vec2 Screen::CanvasSize() {
    const Display& display = Host::Get().GetDisplay();
    return {static_cast<float>(display.Width()), static_cast<float>(display.Height())};
}

bool Screen::IsPortrait() {
    return Host::Get().GetDisplay().IsPortrait();
}

} // namespace Quillon
