/*
 * Takes a parent through the assessment of one child in stages, each begun by the end of the one
 * before: start popup, details, exercises with their results, questions, completion popup, loot
 * box and back to the dashboard. _fitnessAssessmentData gathers the input on the way and is sent
 * off for storing in Store. Popups are opened through Ask, which names the method that carries on
 * after them. _endScreen is moved along with the stages for the event sent on leaving.
 */
#include "workouts/assessment/view_fitness_assessment.h"

#include "data/store/edits.h"
#include "data/user_proxy.h"
#include "frame/rdebug.h"
#include "services/reminders/local_notification_manager.h"
#include "shared/workouts/assessment_nudge.h"
#include "workouts/assessment/whole_number_field.h"
#include "workouts/entrances.h"
#include "workouts/stored_users.h"

namespace Quillon::Kinetra {
namespace {

constexpr int REMINDER_ID = 50;
// In local time, since the QDateTime made from it names no time zone.
constexpr int REMINDER_HOUR = 18;
// Looked up by the exercise's value, so the order has to match the enum.
constexpr std::array EXERCISE_SCREENS{"pushups_workout", "plank_workout", "verticaljump-workout"};

} // namespace

ViewFitnessAssessmentMediator::ViewFitnessAssessmentMediator(View& pView) : ViewMediator(pView) {
    OnHUDButton(HUDButton::Back, [] { RequestLoadView(ViewName::ViewParentDashboard); });
    OnHUDButton(HUDButton::Settings, [] { RequestPopup(PopupName::PopupSettingsNoUser); });
}

void ViewFitnessAssessment::OnEnterUse() {
    const auto child = Token()->Body.AsShared<UserData>();
    // Without a profile it stops before the buttons are wired and the first popup is opened.
    if (!child) {
        RDebug::LogError(" needs the profile of a child");
        return;
    }
    _userIndex = child->Index;
    _avatarButtonVisual->InitializeAvatar(AppearanceOf(*child), child->Index);

    Wire(_continueButton, "Continue", [this] { SubmitDetails(); });
    Wire(_nextButton, "Next", [this] { SubmitResults(); });
    for (const Exercise exercise : EnumValues<Exercise>()) {
        const auto& toggle = _exerciseToggles.at(static_cast<size_t>(exercise));
        Wire(toggle, toggle->GetText(), [this, exercise] { BeginExercise(exercise); });
    }
    _exercise->OnFinished.Add(Use(), [this](int pSeconds) { FinishExercise(pSeconds); });

    Ask(PopupName::PopupFitnessAssessmentStart, [this](const PopupToken&) { OnInitialPopupDismissed(); });
    Mediator::TrackEvent(AnalyticsToken(Analytics::PARENT_DASH_START_ASSESSMENT));
}

void ViewFitnessAssessment::OnLeaveUse() {
    // Tells a finished run, "end_of_screen", from one left earlier. While the completion popup is
    // up, the value is still "questionnaire".
    Mediator::TrackEvent(AnalyticsToken(Analytics::PARENT_DASH_END_ASSESSMENT, {{"end_screen", _endScreen}}));
}

// The callbacks capture this view, and an answer may come after the parent has left it, so each is
// tied to the current use.
void ViewFitnessAssessment::Ask(PopupName pPopup, PopupToken::OnResponse pThen, Body pBody) {
    Mediator::RequestPopup(pPopup, WhileAlive(Use(), std::move(pThen)), std::move(pBody));
}

void ViewFitnessAssessment::OnInitialPopupDismissed() {
    ShowHeader();
    _childRegistrationGroup->SetActive(true);
    _endScreen = "child_reg_screen";
}

void ViewFitnessAssessment::ShowHeader() {
    _header->SetActive(true);
    NameScreen(SpokenNameOf(ViewName::ViewFitnessAssessment));
}

void ViewFitnessAssessment::SubmitDetails() {
    // The form shows its own errors and stays open, so the parent can correct it and press
    // Continue again.
    if (!_childRegistrationGroup->Read(_fitnessAssessmentData))
        return;
    _childRegistrationGroup->SetActive(false);
    _recordWorkoutGroup->SetActive(true);
    // A screen reader starts on the line that says what to do; the keyboard alone on the first exercise.
    if (ScreenReader::IsEnabled())
        ScreenReader::Focus(_recordInstructions);
    else
        OfferFocus(*_exerciseToggles.front());
    _endScreen = "workout_start";
}

void ViewFitnessAssessment::BeginExercise(Exercise pExercise) {
    const auto index = static_cast<size_t>(pExercise);
    // Kept because OnFinished brings the seconds but not the exercise they belong to.
    _currentWorkout = pExercise;
    _exerciseToggles[index]->SetChecked(true);
    _exerciseToggles[index]->SetInteractable(false);
    ResultField(pExercise).SetActive(true);
    _recordWorkoutGroup->SetActive(false);
    _header->SetActive(false);
    _exercise->ShowInstructions(pExercise);
    _endScreen = EXERCISE_SCREENS.at(index);
}

void ViewFitnessAssessment::FinishExercise(int pSeconds) {
    const Button& toggle = *_exerciseToggles.at(static_cast<size_t>(_currentWorkout));
    // It can be done once, so the keyboard passes it by from now on: it says so to whoever comes to it all the same.
    const std::string exercise = toggle.GetText();
    _exerciseToggles.at(static_cast<size_t>(_currentWorkout))->SetSpokenName(exercise + ", done");
    // Only the plank is measured in time, so its field can be filled in here; at most 300 seconds
    // come in, which fits the three digits allowed. The other two results are counted or measured
    // by the parent, and the time is dropped.
    if (_currentWorkout == Exercise::Plank) {
        ResultField(Exercise::Plank).SetText(std::to_string(pSeconds));
        ScreenReader::Say(fmt::format("{} done: {} seconds.", exercise, pSeconds), ScreenReader::Manner::Insist);
    } else {
        ScreenReader::Say(exercise + " done. Type the result.", ScreenReader::Manner::Insist);
    }
    _recordWorkoutGroup->SetActive(true);
    ShowHeader();
    // Comes after ShowHeader, because the screen's title is heard with the next move of the focus.
    OfferFocus(ResultField(_currentWorkout));
    _endScreen = "workout_recording";
}

void ViewFitnessAssessment::SubmitResults() {
    // All three are read before any is tested, so that each wrong field shows its error at once.
    // An exercise that was skipped leaves its field empty and counts as 0.
    const auto pushups = ReadWholeNumber(ResultField(Exercise::Pushups));
    const auto plank = ReadWholeNumber(ResultField(Exercise::Plank));
    const auto jump = ReadWholeNumber(ResultField(Exercise::VerticalJump));
    if (!pushups || !plank || !jump)
        return;
    _fitnessAssessmentData.numberOfPushups = *pushups;
    _fitnessAssessmentData.secondsInPlank = *plank;
    _fitnessAssessmentData.verticalJumpHeightInInches = *jump;
    _recordWorkoutGroup->SetActive(false);
    _endScreen = "questionnaire";
    Ask(
        PopupName::PopupFitnessAssessmentHealthMonitoring, [this](const PopupToken& pToken) { Store(pToken); },
        _fitnessAssessmentData);
}

void ViewFitnessAssessment::Store(const PopupToken& pQuestionnaire) {
    // The questionnaire was given a copy, so its answers arrive only in the response. Without one,
    // the record goes on as it stood after the results.
    _fitnessAssessmentData = pQuestionnaire.ResponseBody.ValueOr(_fitnessAssessmentData);
    // Set after the questions, and it is the time by which the fitness graph orders assessments.
    _fitnessAssessmentData.assessmentCompletedTime = Time::Now();
    // Has to go out before the loot box opens, because OpenLootBox reads the stored profile back
    // and that one must contain this assessment.
    SendNotification(Notifications::DATA_MANAGER_ADD_FITNESS_ASSESSMENT,
                     DataManager::AddFitnessAssessmentBody{_userIndex, _fitnessAssessmentData});
    Ask(PopupName::PopupFitnessAssessmentComplete, [this](const PopupToken&) { OpenLootBox(); });
}

// The loot box saves the profile whole, so it gets the stored one and not the copy that this view was opened with.
void ViewFitnessAssessment::OpenLootBox() {
    _endScreen = "lootbox_flow";
    Ask(
        PopupName::PopupLootBox, [this](const PopupToken&) { Conclude(); },
        Edits::FindUser(LoadStoredUsers(), _userIndex));
}

void ViewFitnessAssessment::Conclude() {
    // addMonths falls back to the last day of a shorter month: six months after 31 August is the
    // end of February. The text below says 6 months in words of its own, so it must change
    // together with the constant.
    const QDate day = Time::Today().addMonths(AssessmentNudge::MONTHS_BETWEEN_ASSESSMENTS);
    LocalNotificationManager::Instance()->ScheduleNotification(
        REMINDER_ID,
        "It's been 6 months since the last fitness assessment for " + _fitnessAssessmentData.name +
            ". Come KINETRA and get another assessment done!",
        QDateTime(day, QTime(REMINDER_HOUR, 0)));
    _endScreen = "end_of_screen";
    Mediator::RequestLoadView(ViewName::ViewParentDashboard);
}

} // namespace Quillon::Kinetra
