#pragma once

#include "data/records.h"
#include "frame/popups/popup.h"

namespace Quillon::Kinetra {

/// The three questions. It takes the record and answers with it; an answer that was not given stays 0. Escape
/// answers with no record, so that the results entered before are still stored.
class PopupFitnessAssessmentHealthMonitoring final : public AnsweringPopup {
    void OnEnterUse() override;
    void ShowQuestion(size_t pIndex);
    void Choose(int pAnswer);

    BoundList<SceneObject> _questions{this, "question"};
    BoundList<Label> _questionTexts{this, "questionText"};
    /// Those of all questions. Each question finds its own among its children.
    BoundList<Button> _answerButtons{this, "answerButton"};
    Bound<Button> _closeButton{this, "closeButton"};

    FitnessAssessmentDataModel _fitnessData;
    size_t _current = 0;
};

/// Warns that the last assessment is recent. Answers true to start another all the same.
class PopupFitnessAssessmentHealthWarning final : public Popup {
    void OnEnterUse() override;

    Bound<Button> _closeButton{this, "closeButton"};
    Bound<Button> _remindMeButton{this, "remindMeButton"};
    Bound<Button> _disregardButton{this, "disregardButton"};
};

/// Tells the child that an assessment is due, and notes that it has. Its body is the child's ChildDataModel.
class PopupChildAssessmentNotification final : public Popup {
    void OnEnterUse() override;

    Bound<Label> _title{this, "title"};
    Bound<Button> _okButton{this, "okButton"};
    Bound<Button> _cancelButton{this, "closeButton"};
};

} // namespace Quillon::Kinetra
