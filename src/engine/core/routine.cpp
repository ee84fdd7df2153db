/*
 * Keeps the running coroutines in a list. StartRoutine resumes a routine up to its first co_await,
 * which leaves a Wait in the promise; ResumeRoutines later resumes those whose wait is over. A
 * finished routine, or one whose owner is gone, is dropped at the end of a step, which destroys
 * its coroutine.
 */
#include "engine/core/routine.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/frame_steps.h"

#include <list>

namespace Quillon {

class RoutineRunner {
public:
    void Start(const Owner& pOwner, Routine pRoutine) {
        if (pOwner.IsAlive())
            Resume(_running.emplace_back(Running{pOwner.Life(), std::move(pRoutine)}));
    }

    void Step(bool pAtEndOfFrame) {
        auto next = _running.begin();
        // The count is taken first, so a routine started by another during this step is appended
        // but not visited. The list keeps references valid meanwhile.
        for (size_t left = _running.size(); left > 0; --left) {
            Running& running = *next++;
            if (IsOver(running))
                continue;
            const Wait& wait = running.routine._handle.promise().wait;
            // An ordinary wait lasts into another frame: a routine resumed in frame 7 goes on in
            // frame 8 at the earliest. An end-of-frame wait may end in the same frame.
            if (wait.atEndOfFrame != pAtEndOfFrame || (!pAtEndOfFrame && running.lastFrame == Time::FrameCount()))
                continue;
            Log::Guarded([&] {
                if (!wait.isOver || wait.isOver())
                    Resume(running);
            });
        }
        _running.remove_if(IsOver);
    }

private:
    struct Running {
        Lifetime owner;
        Routine routine;
        std::int64_t lastFrame = 0;
    };

    static bool IsOver(const Running& pRunning) { return !pRunning.owner.IsAlive() || pRunning.routine._handle.done(); }

    static void Resume(Running& pRunning) {
        pRunning.lastFrame = Time::FrameCount();
        pRunning.routine._handle.resume();
    }

    std::list<Running> _running;
};

namespace {

PerRun<RoutineRunner> s_Runner;

} // namespace

Wait Wait::Seconds(float pSeconds) {
    return Until([end = Time::SinceStart() + pSeconds] { return Time::SinceStart() >= end; });
}

void Routine::promise_type::unhandled_exception() {
    // The exception ends the routine: it is logged here, and the coroutine then counts as done.
    Log::Guarded([] { std::rethrow_exception(std::current_exception()); });
}

void StartRoutine(const Owner& pOwner, Routine pRoutine) {
    s_Runner->Start(pOwner, std::move(pRoutine));
}

void FrameSteps::ResumeRoutines(bool pAtEndOfFrame) {
    s_Runner->Step(pAtEndOfFrame);
}

} // namespace Quillon
