/*
 * Fills the question dialog from its token each time it enters use, and turns the button that is
 * pressed into the answer. A token of another type is logged and the dialog asks to be closed
 * before a label or button is touched. Texts, visibility and wiring are all set anew, since a
 * dialog that was kept may come back with another question.
 */
#include "frame/popups/popup_modal.h"

#include "frame/rdebug.h"

namespace Quillon::Kinetra {

PopupModalToken::PopupModalToken(PopupName pName, OnResponse pOnResponse, bool pShowCloseButton, std::string pQuestion,
                                 std::string pDetails, std::string pPositive, std::string pNegative)
    : PopupToken(pName, std::move(pOnResponse)), showCloseButton(pShowCloseButton),
      buttonLabelPositive(std::move(pPositive)), buttonLabelNegative(std::move(pNegative)),
      questionLabel(std::move(pQuestion)), detailsLabel(std::move(pDetails)) {}

void PopupModal::OnEnterUse() {
    using Response = PopupModalToken::Response;
    const auto token = TokenAs<PopupModalToken>();
    if (!token) {
        RDebug::LogError(" needs a PopupModalToken");
        RequestClose();
        return;
    }
    const bool hasNegative = !token->buttonLabelNegative.empty();

    _labelQuestion->SetText(token->questionLabel);
    _labelDetails->SetText(token->detailsLabel);
    _labelDetails->SetActive(!token->detailsLabel.empty());
    _buttonPositive->SetText(token->buttonLabelPositive);
    _buttonNegative->SetText(token->buttonLabelNegative);
    _buttonNegative->SetActive(hasNegative);
    _buttonClose->SetActive(token->showCloseButton);
    // Measured after both texts are set, so that a label from an earlier use does not count. A
    // widest label of 300 gives 450 and is raised to 513; one of 400 gives 550.
    const float widestLabel = std::max(_buttonPositive->PreferredTextWidth(), _buttonNegative->PreferredTextWidth());
    _buttonWidth = std::max(BUTTON_MIN_WIDTH, widestLabel + 2 * BUTTON_HORIZ_PADDING);

    Wire(_buttonPositive, token->buttonLabelPositive, [this] { Answer(Response::Positive); });
    Wire(_buttonNegative, token->buttonLabelNegative, [this] { Answer(Response::Negative); });
    Wire(_buttonClose, "Close", [this] { Answer(Response::Close); });
}

} // namespace Quillon::Kinetra
