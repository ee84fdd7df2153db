#pragma once

#include "frame/popups/popup.h"

namespace Quillon::Kinetra {

/// A popup that only tells something. Either of its buttons answers, with no body.
class PopupNotice final : public Popup {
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
