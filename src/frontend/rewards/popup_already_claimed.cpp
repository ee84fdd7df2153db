/*
 * Shows and speaks the notice, then answers with nothing on Okay.
 */
#include "frontend/rewards/popup_already_claimed.h"

namespace Quillon::Kinetra {

void PopupAlreadyClaimed::OnEnterUse() {
    if (Token()->RequestBody.ValueOr(std::string()) == "activity")
        _checkInText->SetText(
            "Come back tomorrow! You have already doubled your points for the day. Check-in tomorrow to do it again!");
    // Read back from the label after any replacement, so speech and screen agree.
    ScreenReader::Say(_checkInText->GetText());
    Wire(_multiplierStepButton, "Okay", [this] { Answer(); });
}

} // namespace Quillon::Kinetra
