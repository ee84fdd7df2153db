/*
 * Runs a compound workout as one coroutine that alternates breaks and segments over two
 * countdowns. Begin sets the overall timer and starts Play, OnUpdate lowers both timers and
 * redraws them, and Play adds the seconds of each break or segment to the running timer and waits
 * for it to fall. Because those seconds are added rather than assigned, time left over or overrun
 * carries into the next stretch, which keeps the two timers in step. Play ends in Complete, which
 * raises OnComplete.
 */
#include "workouts/player/compound_workout_handler.h"

#include "engine/core/text.h"
#include "frame/constants.h"
#include "frame/orientation.h"
#include "frame/rdebug.h"
#include "workouts/clock_text.h"
#include "workouts/entrances.h"

namespace Quillon::Kinetra {
namespace {

using Constants::CompoundWorkouts::WORKOUT_INTRO_SECONDS;
using ScreenReader::Manner;

constexpr float PANEL_SECONDS = 0.3f;
constexpr float QUICK_SECONDS = 0.2f;
/// How far the figure steps up for a segment, with the screen on its side.
constexpr float LANDSCAPE_RISE = 50;

// In seconds left.
constexpr int BREAK_WARNING = 5;
constexpr int BREAK_END = 1;
// Must stay in falling order, since Play waits for each in turn on a timer that only falls during
// a segment.
constexpr std::array SEGMENT_CALLOUTS{40, 30, 20, 10};
/// A callout that would come sooner than this after the start of a segment is left out.
constexpr int CALLOUT_CLEARANCE = 5;

/// The run's phrases are said as they are due, ahead of the screen reader's reading, as a game's cues are.
void SayCue(std::string_view pText, Manner pManner) {
    ScreenReader::Say(pText, pManner, ScreenReader::Voice::Cue);
}

Tween ShrinkAway(const TweenFactory& pTweens, const Handle<SceneObject>& pObject, float pSeconds) {
    return pTweens.Scale(pObject, 0, pSeconds).OnComplete([pObject] { pObject->SetActive(false); });
}

} // namespace

void CompoundWorkoutHandler::Begin(const CompoundPlan& pPlan, WorkoutDemonstrator& pDemonstrator) {
    SetActive(true);
    _demonstrator = pDemonstrator;
    _globalTimer = pPlan.TotalSeconds();
    // The overall clock is capped at this value, so it stands still through the opening break:
    // with 130 seconds in all and a break of 10, it shows 120 until that break is over.
    _globalTimerStartTime = pPlan.TotalSeconds() - WORKOUT_INTRO_SECONDS;
    // An empty plan is logged but still started: Play then skips its loop and goes straight to
    // Complete.
    if (pPlan.Segments().empty())
        RDebug::LogError("Compound Workout List is empty, cannot start workout!");
    StartRoutine(_run, Play(pPlan.Segments()));
    OrientationManager::OrientationChanged().Add(*this, [this](DeviceOrientation) { OnOrientationChanged(); });
    ShowTimers();
}

void CompoundWorkoutHandler::OnUpdate(float pDeltaTime) {
    _runningTimer -= pDeltaTime;
    _globalTimer -= pDeltaTime;
    ShowTimers();
}

Wait CompoundWorkoutHandler::UntilLeft(double pSeconds) const {
    return Wait::Until([this, pSeconds] { return _runningTimer <= pSeconds; });
}

// The list is taken by value so that it lives in the coroutine's frame across the waits, and the
// caller's plan keeps its segments.
Routine CompoundWorkoutHandler::Play(std::vector<WorkoutInfo> pSegments) {
    while (!pSegments.empty()) {
        const WorkoutInfo segment = pSegments.back();
        pSegments.pop_back();

        BeginBreak(segment.workout);
        co_await UntilLeft(BREAK_WARNING);
        SayCue("5 seconds of break left", Manner::Interrupt);
        co_await UntilLeft(BREAK_END);
        ShrinkAway(Tweens(), _countdownPortion, PANEL_SECONDS);
        co_await Wait::Seconds(PANEL_SECONDS);

        // About 0.7 seconds of the break are still on the timer here, 1 less the 0.3 of the panel,
        // so a segment of 30 starts near 30.7.
        _runningTimer += segment.length;
        _countdownPortion->SetActive(false);
        ShowSegmentPanel(true);
        co_await Wait::Seconds(PANEL_SECONDS);
        _demonstrator->Start();
        SayCue(fmt::format("Starting workout {0} for {1} seconds", Defines::GetWorkoutName(segment.workout),
                           segment.length),
               Manner::Insist);
        // What to do, which the figure's label now holds: heard whole, and a time left that falls within it is left
        // out, as it would be late.
        SayCue(Defines::WorkoutsScreenReaderCallouts.at(segment.workout), Manner::Urgent);
        const double secondsAtStart = _runningTimer;
        for (const int seconds : SEGMENT_CALLOUTS) {
            // A segment of 30 stands near 30.4 by now: 40 and 30 are skipped, as 30.4 is not above
            // 45 or 35, and the first callout said is 20.
            if (secondsAtStart <= seconds + CALLOUT_CLEARANCE)
                continue;
            co_await UntilLeft(seconds);
            SayCue(fmt::format("{0} seconds remaining", seconds), Manner::IfClear);
        }
        co_await UntilLeft(0);

        _demonstrator->Stop();
        ShowSegmentPanel(false);
        if (!pSegments.empty())
            co_await Wait::Seconds(PANEL_SECONDS);
    }
    Complete();
}

void CompoundWorkoutHandler::BeginBreak(Defines::Workouts pWorkout) {
    const std::string name = Defines::GetWorkoutName(pWorkout);
    SetupWorkout(name);
    _demonstrator->Load(pWorkout);
    _runningTimer += WORKOUT_INTRO_SECONDS;
    PopIn(Tweens(), _countdownPortion, PANEL_SECONDS);
    SayCue("Next workout " + name + " in 10 seconds.", Manner::Insist);
}

void CompoundWorkoutHandler::SetupWorkout(const std::string& pName) {
    // The name is captured by value because the text is swapped only once the old one has shrunk,
    // after the caller's string may have gone.
    Tweens().Scale(_workoutText, 0, QUICK_SECONDS).OnComplete([this, pName] {
        _workoutText->SetText(Text::Upper(pName));
        _workoutText->SetSpokenName(pName);
        Tweens().Scale(_workoutText, 1, QUICK_SECONDS).Ease(Ease::OutBounce);
    });
}

void CompoundWorkoutHandler::ShowSegmentPanel(bool pShown) {
    if (pShown)
        PopIn(Tweens(), _workoutPortion, PANEL_SECONDS);
    else
        ShrinkAway(Tweens(), _workoutPortion, PANEL_SECONDS);
    const bool rises = pShown && !OrientationManager::IsPortrait();
    // The earlier tween is dropped first, or two of them could move the same offset at once.
    _rise.Kill();
    _rise = Tweens().Offset(_demonstrator, Axis::Y, rises ? LANDSCAPE_RISE : 0, PANEL_SECONDS);
}

// A turn puts the figure back in its place, whichever way up the screen is now.
void CompoundWorkoutHandler::OnOrientationChanged() {
    _rise.Kill();
    _demonstrator->Object().SetOffset({});
}

void CompoundWorkoutHandler::Complete() {
    ShrinkAway(Tweens(), Object(), QUICK_SECONDS);
    ShrinkAway(Tweens(), _demonstrator->Object(), QUICK_SECONDS);
    OnComplete();
}

void CompoundWorkoutHandler::ShowTimers() {
    const int running = WholeSeconds(_runningTimer);
    const int overall = WholeSeconds(std::min<double>(_globalTimer, _globalTimerStartTime));
    // The exchange stores the new pair and hands back the last one shown, so the labels are
    // touched only when a whole second changes.
    if (std::exchange(_shownSeconds, {running, overall}) == std::pair(running, overall))
        return;

    _timerText->SetText(ClockText(running));
    _countdownText->SetText(fmt::format("{:02}", running % SECONDS_PER_MINUTE));
    _overallText->SetText(ClockText(overall));
    const auto [minutes, seconds] = std::pair(overall / SECONDS_PER_MINUTE, overall % SECONDS_PER_MINUTE);
    _overallText->SetSpokenName(minutes > 0 ? fmt::format("{0} minutes and {1} seconds remaining", minutes, seconds)
                                            : fmt::format("{0} seconds remaining", seconds));
    // With 60 seconds left of 80 this gives 0.25; the floor of 1 keeps the divisor above zero.
    _progress = 1 - static_cast<float>(overall) / static_cast<float>(std::max(_globalTimerStartTime, 1));
}

} // namespace Quillon::Kinetra
