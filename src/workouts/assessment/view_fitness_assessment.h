#pragma once

#include "avatar/widgets/component_avatar_button.h"
#include "frame/views/view.h"
#include "workouts/assessment/assessment_details_form.h"
#include "workouts/assessment/assessment_exercise.h"

namespace Quillon::Kinetra {

class ViewFitnessAssessmentMediator final : public ViewMediator {
public:
    explicit ViewFitnessAssessmentMediator(View& pView);
};

/// A parent assesses the child whose profile is the token's Body: details, up to three exercises, three questions.
/// Nothing is stored before the questions close.
class ViewFitnessAssessment final : public ViewOf<ViewFitnessAssessmentMediator> {
    using Exercise = Defines::FitnessAssessmentType;

    void OnEnterUse() override;
    void OnLeaveUse() override;

    void OnInitialPopupDismissed();
    /// With the header comes the screen's title, which a screen reader hears as the focus next moves.
    void ShowHeader();
    void SubmitDetails();
    void BeginExercise(Exercise pExercise);
    void FinishExercise(int pSeconds);
    void SubmitResults();
    void Store(const PopupToken& pQuestionnaire);
    void OpenLootBox();
    void Conclude();
    void Ask(PopupName pPopup, PopupToken::OnResponse pThen, Body pBody = {});
    InputField& ResultField(Exercise pExercise) const { return *_resultFields.at(static_cast<size_t>(pExercise)); }

    Bound<SceneObject> _header{this, "header"};
    Bound<ComponentAvatarButton> _avatarButtonVisual{this, "portrait"};
    Bound<AssessmentDetailsForm> _childRegistrationGroup{this, "detailsForm"};
    Bound<Button> _continueButton{this, "continueButton"};
    Bound<SceneObject> _recordWorkoutGroup{this, "results"};
    Bound<Label> _recordInstructions{this, "resultsInstructions"};
    /// These two are in the order of the exercises' values.
    BoundList<Button> _exerciseToggles{this, "exerciseToggle"};
    BoundList<InputField> _resultFields{this, "resultField"};
    Bound<Button> _nextButton{this, "nextButton"};
    Bound<AssessmentExercise> _exercise{this, "exercise"};

    int _userIndex = 0;
    FitnessAssessmentDataModel _fitnessAssessmentData;
    Exercise _currentWorkout{};
    /// The last stage reached, for the closing analytics event.
    std::string _endScreen = "start_popup";
};

} // namespace Quillon::Kinetra
