/*
 * Runs a single workout against a clock that counts up, giving stars, coach lines and the Stop
 * button as set times go by. Begin prepares the figure and plays the entrance, Start sets the
 * clock going, and OnUpdate compares the time before and after each frame to find what has just
 * been reached. Stop freezes the score and raises OnStopped, after which the owner reads it.
 * Tweens and buttons that must end with the run belong to _run, which Halt resets.
 */
#include "workouts/player/workout_handler.h"

#include "data/defines.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "frame/bus/mediator.h"
#include "frame/widgets/buttons.h"
#include "workouts/clock_text.h"
#include "workouts/entrances.h"

namespace Quillon::Kinetra {
namespace {

constexpr std::string_view VICTORY_LAP = "Victory Lap! Keep moving for bonus play points";

struct CoachLine {
    std::string_view clip;
    BundleType bundle;
};
constexpr std::array COACH_CALLOUTS{CoachLine{"Coach_Nice_Moves", BundleType::RedLightGreenLight},
                                    CoachLine{"KLV_L48a", BundleType::Common},
                                    CoachLine{"KLV_L50a", BundleType::Common}};
constexpr std::array COACH_TIMES{10, 25, 35, 45, 55, 100};
// Half a second past the first of the star times, so the button follows that star instead of
// arriving with it.
constexpr double STOP_BUTTON_TIME = WorkoutScore::STAR_TIMES.front() + 0.5;
constexpr int SECONDS_PER_HOUR = 60 * SECONDS_PER_MINUTE;

constexpr float POP_SECONDS = 0.3f;

// The entrance, in seconds from entering use.
constexpr float COACH_AT = 0.3f;
constexpr float STAR_BAR_AT = 0.6f;
constexpr float FIRST_STAR_AT = 0.8f;
// The empty stars start to pop at 0.8, 0.9, 1.0 seconds and so on, each overlapping the next, as a
// pop takes 0.25.
constexpr float STAR_INTERVAL = 0.1f;
constexpr float STAR_POP_SECONDS = 0.25f;
constexpr float START_BUTTON_AT = 1.3f;
constexpr float READY_AT = 2.3f;

// A star that has just been earned.
constexpr float STAR_SWELL = 1.7f;
constexpr float STAR_HOLD_SECONDS = 0.05f;
constexpr float STAR_SETTLE_SECONDS = 0.15f;

} // namespace

void WorkoutHandler::Begin(Defines::Workouts pWorkout, bool pIsBonusWorkout, WorkoutDemonstrator& pDemonstrator) {
    SetActive(true);
    _score.isBonusWorkout = pIsBonusWorkout;
    _demonstrator = pDemonstrator;
    // The workout has to be loaded before the entrance, whose last step starts the figure moving.
    _demonstrator->Load(pWorkout);
    _workoutBanner->SetActive(pIsBonusWorkout);
    _workoutText->SetText(Text::Upper(Defines::GetWorkoutName(pWorkout)));
    _workoutText->SetSpokenName(Defines::GetWorkoutName(pWorkout));
    WireButton(_run, _startButton, "Start", [this] { OnStartPressed(); });
    WireButton(_run, _stopButton, "Stop", [this] { OnStopPressed(); });
    AnimateIntro();
}

void WorkoutHandler::Halt() {
    // Stops the clock but leaves the score as it is, since it is still read after the run. The
    // overlay is reset separately because it keeps its own scope.
    _timerRunning = false;
    _run.Reset();
    _overlay->ResetAnimation();
}

void WorkoutHandler::AnimateIntro() {
    PopIn(RunTweens(), _demonstrator, POP_SECONDS, COACH_AT);
    PopIn(RunTweens(), _starsBG, POP_SECONDS, STAR_BAR_AT);
    float starAt = FIRST_STAR_AT;
    for (const auto& star : _emptyStars) {
        PopIn(RunTweens(), star, STAR_POP_SECONDS, starAt);
        starAt += STAR_INTERVAL;
    }
    // Held back until READY_AT, so that the clock can't be started before the entrance is over and
    // the figure is moving.
    _startButton->Object().SetInteractable(false);
    PopIn(RunTweens(), _startButton, POP_SECONDS, START_BUTTON_AT);
    RunTweens().DelayedCall(READY_AT, [this] {
        _demonstrator->Start();
        _startButton->Object().SetInteractable(true);
        // A listener may be half-way through the how-to.
        if (!ScreenReader::IsEnabled())
            OfferFocus(*_startButton);
    });
}

void WorkoutHandler::OnStartPressed() {
    Mediator::PlayMusic("MUS_In-Game_Lp", BundleType::RedLightGreenLight);
    _timerRunning = true;
    _startButton->Object().SetInteractable(false);
    RunTweens().Scale(_startButton, 0, POP_SECONDS).Ease(Ease::InBack).OnComplete([this] {
        _startButton->SetActive(false);
    });
}

void WorkoutHandler::OnStopPressed() {
    Halt();
    _demonstrator->Stop();
    // Cheer has to follow Stop, which sets the avatar to idle and would otherwise end the cheer.
    _demonstrator->Cheer();
    _stopButton->SetActive(false);
    _starsConfetti->Clear();
    OnStopped();
}

void WorkoutHandler::OnUpdate(float pDeltaTime) {
    if (!_timerRunning)
        return;
    const double before = _score.seconds;
    _score.seconds += pDeltaTime;
    // True in just one frame for a given time, however the frames fall. Going from 9.98 to 10.01
    // reaches 10; the next frame begins at 10.01, so it doesn't reach it again. A frame that ends
    // exactly on 10 counts, and the one after it doesn't.
    const auto reached = [&](double pTime) { return before < pTime && pTime <= _score.seconds; };

    // The clock's text wraps at the hour: 3725 seconds are shown as 125. The score itself goes on
    // counting.
    if (WholeSeconds(before) != WholeSeconds(_score.seconds))
        _timerText->SetText(ClockText(WholeSeconds(_score.seconds) % SECONDS_PER_HOUR));
    // The time has already been added, so Stars() includes the new star and one less is its index:
    // the third star is slot 2.
    if (std::ranges::any_of(WorkoutScore::STAR_TIMES, reached))
        StarEarned(_score.Stars() - 1);
    if (std::ranges::any_of(COACH_TIMES, reached))
        HandleCoachCallouts();
    if (reached(STOP_BUTTON_TIME))
        ShowStopButton();
}

void WorkoutHandler::ShowStopButton() {
    _stopButton->Object().SetInteractable(false);
    PopIn(RunTweens(), _stopButton, POP_SECONDS).OnComplete([this] {
        // A press can't land while the button is still growing, and focus is offered only once it
        // can be used.
        _stopButton->Object().SetInteractable(true);
        OfferFocus(*_stopButton);
    });
}

void WorkoutHandler::StarEarned(int pIndex) {
    const int stars = pIndex + 1;
    const std::string earned = Text::Format(stars == 1 ? "{0} star earned" : "{0} stars earned", stars);
    // As it is earned, ahead of the screen reader's reading.
    ScreenReader::Say(earned, ScreenReader::Manner::Insist, ScreenReader::Voice::Cue);
    _starsBG->SetSpokenName(earned);
    Mediator::PlaySound("Thumbs_Up", BundleType::RedLightGreenLight);

    // This outlasts Stop, so that no star is left half grown.
    const Handle<SceneObject> star = _filledStars.at(pIndex);
    // Scaled to nothing before it is made active, or it could show at its old size before the
    // tween begins.
    star->SetLocalScale(0);
    star->SetActive(true);
    Tweens()
        .Sequence()
        .Append(Tweens().Scale(star, STAR_SWELL, POP_SECONDS))
        .AppendInterval(STAR_HOLD_SECONDS)
        .Append(Tweens().Scale(star, 1, STAR_SETTLE_SECONDS));
    // Starts at 0.45 seconds, just before the star's 0.5 second sequence of swell, hold and settle
    // is over. Unlike that sequence it belongs to the run, so Halt cancels it.
    RunTweens().DelayedCall(POP_SECONDS + STAR_SETTLE_SECONDS, [this, star] {
        _starsConfetti->Object().DockTo(star.Get());
        _starsConfetti->Play();
    });

    if (stars == WorkoutScore::VICTORY_LAP_STAR) {
        _sixStarBg->SetActive(true);
        _overlay->StartAnimation();
        // Queued, so that it follows the star's own phrase instead of cutting into it.
        ScreenReader::Say(VICTORY_LAP, ScreenReader::Manner::Queue, ScreenReader::Voice::Cue);
    }
}

void WorkoutHandler::HandleCoachCallouts() const {
    // The recorded lines give way to an active screen reader, so that the two don't talk over each
    // other.
    if (ScreenReader::IsActive())
        return;
    const CoachLine& line = Random::Pick(COACH_CALLOUTS);
    Mediator::PlaySound(line.clip, line.bundle);
}

} // namespace Quillon::Kinetra
