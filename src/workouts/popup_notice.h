#pragma once

#include "frame/popups/popup.h"

namespace Quillon::Kinetra {

/// A popup that only tells something. It answers with no body however it closes.
class PopupNotice final : public AnsweringPopup {
    void OnEnterUse() override {
        Wire(_continueButton, _continueButton->GetText(), [this] { Answer(); });
        Wire(_closeButton, "Close", [this] { Answer(); });
    }

    Bound<Button> _continueButton{this, "continueButton"};
    Bound<Button> _closeButton{this, "closeButton"};
};

using PopupActivityPlanCreated = PopupNotice;
using PopupFitnessAssessmentStart = PopupNotice;
using PopupFitnessAssessmentComplete = PopupNotice;

} // namespace Quillon::Kinetra
