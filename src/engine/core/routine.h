#pragma once

#include "engine/core/lifetime.h"

#include <coroutine>
#include <functional>
#include <utility>

namespace Quillon {

/// What a routine waits for: co_await Wait::NextFrame(), and so on.
struct Wait {
    static Wait NextFrame() { return {}; }
    /// Resumes after this frame's updates and layout.
    static Wait EndOfFrame() { return {{}, true}; }
    static Wait Seconds(float pSeconds);
    static Wait Until(std::function<bool()> pIsOver) { return {std::move(pIsOver), false}; }

    std::function<bool()> isOver;
    bool atEndOfFrame = false;
};

/// A coroutine that the engine resumes once a frame. Write it as a member function and take its parameters by
/// value: a lambda's captures do not outlive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(const Wait& pWait) {
            wait = pWait;
            return {};
        }
        void return_void() {}
        void unhandled_exception();

        Wait wait;
    };

    Routine(Routine&& pOther) noexcept : _handle(std::exchange(pOther._handle, {})) {}
    Routine& operator=(Routine&& pOther) noexcept {
        std::swap(_handle, pOther._handle);
        return *this;
    }
    ~Routine() {
        if (_handle)
            _handle.destroy();
    }

private:
    friend class RoutineRunner;
    explicit Routine(std::coroutine_handle<promise_type> pHandle) : _handle(pHandle) {}

    std::coroutine_handle<promise_type> _handle;
};

/// Runs the routine's first step at once, and the rest for as long as the owner lives. To stop one early, start it
/// under a Scope.
void StartRoutine(const Owner& pOwner, Routine pRoutine);

} // namespace Quillon
