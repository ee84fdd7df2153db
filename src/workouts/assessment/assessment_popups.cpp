/*
 * Runs three popups: the questions that end an assessment, a warning with a yes or no answer, and
 * a notice to a child. The questionnaire works on its own copy of the record: Choose writes one
 * answer into it and shows the next question, until the last one sends the copy back.
 */
#include "workouts/assessment/assessment_popups.h"

namespace Quillon::Kinetra {
namespace {

constexpr std::string_view PORTRAIT_TITLE = "UNLOCK A\nFREE COSTUME!";
constexpr std::string_view LANDSCAPE_TITLE = "UNLOCK A FREE COSTUME!";
constexpr int NO_CHILD = -1;
// In the order of the questions, as Choose looks the field up by _current. A further question
// needs an entry here, or at() throws.
constexpr std::array ANSWERS{&FitnessAssessmentDataModel::question1Answer, &FitnessAssessmentDataModel::question2Answer,
                             &FitnessAssessmentDataModel::question3Answer};

} // namespace

void PopupFitnessAssessmentHealthMonitoring::OnEnterUse() {
    _fitnessData = Token()->RequestBody.ValueOr(FitnessAssessmentDataModel());
    for (const auto& question : _questions) {
        // Starts again for each question, and each button captures its own number: the third
        // button of any question stores 2.
        int answer = 0;
        for (Button* button : question->GetComponentsInChildren<Button>())
            Wire(button, button->GetText(), [this, index = answer++] { Choose(index); });
    }
    Wire(_closeButton, "Close", [this] { Answer(_fitnessData); });
    ShowQuestion(0);
}

void PopupFitnessAssessmentHealthMonitoring::ShowQuestion(size_t pIndex) {
    _current = pIndex;
    for (size_t i = 0; i < _questions.size(); ++i)
        _questions[i]->SetActive(i == pIndex);
    if (Selection::KeyboardMode())
        _questions[pIndex]->GetComponentInChildren<Button>()->Select();
    // The focus goes to the question's text, so that a screen reader reads it before the answers.
    ScreenReader::Focus(_questionTexts[pIndex]);
}

void PopupFitnessAssessmentHealthMonitoring::Choose(int pAnswer) {
    _fitnessData.*ANSWERS.at(_current) = pAnswer;
    if (_current + 1 < _questions.size())
        ShowQuestion(_current + 1);
    else
        Answer(_fitnessData);
}

void PopupFitnessAssessmentHealthWarning::OnEnterUse() {
    Wire(_closeButton, "Close", [this] { Answer(false); });
    Wire(_remindMeButton, _remindMeButton->GetText(), [this] { Answer(false); });
    Wire(_disregardButton, _disregardButton->GetText(), [this] { Answer(true); });
}

void PopupChildAssessmentNotification::OnEnterUse() {
    const auto* child = Token()->RequestBody.As<ChildDataModel>();
    // Sent as the popup opens, so it does not depend on which button closes it.
    SendNotification(Notifications::DATA_MANAGER_USER_ASSESSMENT_NOTIFICATION_SHOWN,
                     child ? child->UserIndex : NO_CHILD);
    Wire(_okButton, "Okay", [this] { RequestClose(); });
    Wire(_cancelButton, "Close", [this] { RequestClose(); });
    FollowOrientation([this](DeviceOrientation pOrientation) {
        _title->SetText(pOrientation == DeviceOrientation::Portrait ? PORTRAIT_TITLE : LANDSCAPE_TITLE);
    });
}

} // namespace Quillon::Kinetra
