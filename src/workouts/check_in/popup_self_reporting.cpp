/*
 * Runs one popup in two steps: how much of the activity was done, then the reward. Any answer goes
 * through Report, which updates the user's data first and then swaps the panels, while the close
 * button answers the popup from either step.
 */
#include "workouts/check_in/popup_self_reporting.h"

#include "data/user_proxy.h"
#include "engine/core/clock.h"
#include "workouts/check_in/self_reporting_button.h"
#include "workouts/entrances.h"

namespace Quillon::Kinetra {
namespace {

constexpr float QUESTION_OUT_SECONDS = 0.4f;
constexpr float MULTIPLIER_IN_SECONDS = 0.5f;

} // namespace

void PopupSelfReporting::OnEnterUse() {
    // A request without a body falls back to Sport. The icon, the label and the later analytics
    // event all read this field, so it is set first.
    _activity = Token()->RequestBody.ValueOr(Defines::SelfReportingActivity::Sport);
    _activityIcon = ActivityPicture(_activity);
    _activityLabel->SetText(ActivityCaption(_activity));
    _activityLabel->SetSpokenName(EnumName(_activity));
    for (const auto& button : _answerButtons)
        Wire(button, "", [this] { Report(); });
    Wire(_closeButton, "Close", [this] { Answer(); });
    ScreenReader::Say("How much did you do " + EnumName(_activity), ScreenReader::Manner::Insist);
}

void PopupSelfReporting::Report() {
    // Off before anything is counted, since the question stays in view for 0.4 s while it shrinks
    // and a second tap would add another report.
    _firstStepTransform->SetInteractable(false);

    // Not today's start plus 24 hours: the day that the clocks change is shorter or longer.
    UserProxy& user = *Mediator::GetUserProxy();
    // On an ordinary day a report at 15:00 gives nine hours of double points.
    user.SetMultiplierEndTime(Time::Today().addDays(1).startOfDay());
    user.SetTotalSelfReportsMadeAllTime(user.TotalSelfReportsMadeAllTime() + 1);
    user.Save();
    Mediator::TrackEvent(AnalyticsToken(Analytics::CHECK_IN_LOGGED, {{"activityLogged", EnumName(_activity)}}));
    ShowMultiplierStep();
}

void PopupSelfReporting::ShowMultiplierStep() {
    Tweens().Scale(_firstStepTransform, 0, QUESTION_OUT_SECONDS).OnComplete([this] {
        _firstStepTransform->SetActive(false);
        _confetti->Play();
    });
    PopIn(Tweens(), _multiplierStepTransform, MULTIPLIER_IN_SECONDS).Ease(Ease::InOutBack);
    OfferFocus(*_closeButton);
    ScreenReader::Say("Great! You will earn double the play points today, just for being active",
                      ScreenReader::Manner::Insist);
}

} // namespace Quillon::Kinetra
