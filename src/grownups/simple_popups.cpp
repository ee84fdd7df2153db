/*
 * Sets up popups that tell or ask, and lets callers act on a yes. Buttons are wired on entering
 * use; each answer closes the question, and IfConfirmed turns that response into an action.
 */
#include "grownups/simple_popups.h"

#include <fmt/format.h>

namespace Quillon::Kinetra {

void NoticePopup::OnEnterUse() {
    Wire(_okayButton, "Okay", [this] { Answer(); });
    Wire(_closeButton, "Close", [this] { Answer(); });
}

void PopupCreateGroupFailed::OnEnterUse() {
    NoticePopup::OnEnterUse();
    // A missing body counts as true, so the text changes only when the request says false.
    if (!Token()->RequestBody.ValueOr(true))
        _bodyText->SetText("This device has no group service set, so it cannot make groups. Choose Skip to play "
                           "without a group.");
}

void QuestionPopup::OnEnterUse() {
    Wire(_yesButton, _yesButton->GetText(), [this] { OnConfirmed(); });
    Wire(_noButton, _noButton->GetText(), [this] { Answer(false); });
    Wire(_closeButton, "Close", [this] { Answer(false); });
}

std::string CouldNotSave(std::string_view pWhat) {
    return fmt::format("{}, because this device could not save the change. Make some space on it and try again.",
                       pWhat);
}

PopupToken::OnResponse IfConfirmed(const Owner& pOwner, Action pAction) {
    return WhileAlive(pOwner, [pAction = std::move(pAction)](const PopupToken& pToken) {
        // A popup that closed without a boolean answer counts as a no.
        if (pToken.ResponseBody.ValueOr(false))
            pAction();
    });
}

} // namespace Quillon::Kinetra
