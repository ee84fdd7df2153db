#pragma once

#include "frame/popups/popup.h"

namespace Quillon::Kinetra {

struct PopupModalToken : PopupToken {
    /// The ResponseBody. It is empty after Escape or a touch outside.
    enum class Response { Positive, Negative, Close };

    /// With no negative label there is no negative button.
    PopupModalToken(PopupName pName, OnResponse pOnResponse, bool pShowCloseButton, std::string pQuestion,
                    std::string pDetails, std::string pPositive, std::string pNegative = {});

    bool showCloseButton;
    std::string buttonLabelPositive;
    std::string buttonLabelNegative;
    std::string questionLabel;
    std::string detailsLabel;
};

/// The general question dialog. The requester always hears of it, with no answer when no button gave one.
class PopupModal : public AnsweringPopup {
public:
    static constexpr float BUTTON_MIN_WIDTH = 513;
    static constexpr float BUTTON_HORIZ_PADDING = 75;

protected:
    void OnEnterUse() override;

private:
    Bound<Label> _labelQuestion{this, "title"};
    Bound<Label> _labelDetails{this, "labelDetails"};
    Bound<Button> _buttonNegative{this, "buttonNegative"};
    Bound<Button> _buttonPositive{this, "buttonPositive"};
    Bound<Button> _buttonClose{this, "closeButton"};
    Property<float> _buttonWidth{this, "buttonWidth"};
};

} // namespace Quillon::Kinetra
