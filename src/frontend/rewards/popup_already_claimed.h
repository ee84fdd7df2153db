#pragma once

#include "frame/popups/popup.h"

namespace Quillon::Kinetra {

/// Says that today's steps have been claimed or, with the body "activity", that today's check-in has been made. It
/// answers, with nothing, when it closes.
class PopupAlreadyClaimed final : public AnsweringPopup {
    void OnEnterUse() override;

    Bound<Button> _multiplierStepButton{this, "okayButton"};
    Bound<Label> _checkInText{this, "checkInText"};
};

} // namespace Quillon::Kinetra
