/*
 * Leads through one exercise, from its instruction pages to a countdown that ends by button or by
 * itself. ShowInstructions opens the first page, Start swaps the pages for the timer, and both
 * ways of ending meet in Finish, which reports the time taken. OnUpdate does nothing unless
 * _isTimerRunning is set, which Start turns on and Finish turns off.
 */
#include "workouts/assessment/assessment_exercise.h"

#include "frame/widgets/buttons.h"
#include "workouts/clock_text.h"
#include "workouts/entrances.h"

namespace Quillon::Kinetra {

void AssessmentExercise::OnCreated() {
    WireButton(*this, _pageUpButton, "", [this] { ShowPage(_instructionIndex - 1); });
    WireButton(*this, _pageDownButton, "", [this] { ShowPage(_instructionIndex + 1); });
    WireButton(*this, _startButton, "Start", [this] { Start(); });
    WireButton(*this, _finishWorkoutButton, "Finish", [this] { Finish(); });
}

void AssessmentExercise::ShowInstructions(Defines::FitnessAssessmentType pExercise) {
    // Must be set before the frames, title and pages are read, since the template picks them by
    // this value.
    _exercise = static_cast<int>(pExercise);
    _coachAnimation->SetFrames(_frames);
    _workoutGroup->SetActive(false);
    _workoutInstructionGroup->SetActive(true);
    SetActive(true);
    const std::string title = _title;
    ShowPage(0, title);
}

void AssessmentExercise::ShowPage(int pIndex, std::string_view pLead) {
    const std::vector<std::string> pages = _pages;
    const bool isLast = pIndex + 1 == std::ssize(pages);
    // The index stays in range because the button that would leave it is hidden on the first and
    // the last page.
    _pageText->SetText(pages.at(pIndex));
    _instructionIndex = pIndex;
    _pageUpButton->SetActive(pIndex > 0);
    _pageDownButton->SetActive(!isLast);
    // At either end the button just pressed may have been hidden, so the focus needs a new place.
    // If there is a single page, it goes to Start.
    if (pIndex == 0 || isLast)
        OfferFocus(isLast ? *_startButton : *_pageDownButton);
    ScreenReader::Say(pLead.empty() ? pages[pIndex] : fmt::format("{}. {}", pLead, pages[pIndex]),
                      ScreenReader::Manner::Insist);
}

void AssessmentExercise::Start() {
    _workoutInstructionGroup->SetActive(false);
    _workoutGroup->SetActive(true);
    _currentTimer = MAX_TIMER;
    _isTimerRunning = true;
    _workoutTimer->SetText(ClockText(WholeSeconds(_currentTimer)));
    _coachAnimation->StartAnimation();
    OfferFocus(*_finishWorkoutButton);
}

void AssessmentExercise::OnUpdate(float pDeltaTime) {
    if (!_isTimerRunning)
        return;
    const int shown = WholeSeconds(_currentTimer);
    // Held at 0, so that the comparison with 0 below is met exactly, however long the last frame
    // was.
    _currentTimer = std::max(_currentTimer - pDeltaTime, 0.0);
    const int left = WholeSeconds(_currentTimer);
    _workoutTimer->SetText(ClockText(left));
    // Many frames fall within one second; speaking on a change alone says each time once. The full
    // 300 seconds are therefore not announced.
    if (left != shown)
        SayTimeLeft(left);
    if (_currentTimer == 0)
        Finish();
}

// The time is told as it passes, ahead of whatever the screen reader is reading.
void AssessmentExercise::SayTimeLeft(int pSeconds) {
    if (pSeconds > 0 && pSeconds % SECONDS_PER_MINUTE == 0) {
        const int minutes = pSeconds / SECONDS_PER_MINUTE;
        ScreenReader::Say(fmt::format("{} minute{} left", minutes, minutes == 1 ? "" : "s"),
                          ScreenReader::Manner::Interrupt, ScreenReader::Voice::Cue);
    } else if (pSeconds > 0 && pSeconds <= LAST_SECONDS_SPOKEN) {
        ScreenReader::Say(std::to_string(pSeconds), ScreenReader::Manner::Interrupt, ScreenReader::Voice::Cue);
    }
}

void AssessmentExercise::Finish() {
    // Cleared first, so that no later frame finishes the exercise again.
    _isTimerRunning = false;
    _coachAnimation->StopAnimation();
    SetActive(false);
    // With 180 seconds left it reports 120. The event comes last because its listener brings up
    // the next screen.
    OnFinished(WholeSeconds(MAX_TIMER - _currentTimer));
}

} // namespace Quillon::Kinetra
