#pragma once

#include "frame/popups/popup.h"
#include "frontend/age_gate/date_selector.h"

#include <QDate>

namespace Quillon::Kinetra {

/// What the gate and its refusal share: a header and a detail text that the token may replace, and an Okay button.
class AgeGatePopupBase : public Popup {
protected:
    void OnEnterUse() override;
    void ShowCopy(std::string_view pHeader, std::string_view pDetail);

    Bound<Button> _okayButton{this, "okayButton"};

private:
    Bound<Label> _headerText{this, "title"};
    Bound<Label> _detailText{this, "detailText"};
};

/// Asks for a birthday, and records on the player whether it lies thirteen years back. A QDate as the request's body
/// presets the wheels.
class PopupAgeGate final : public AgeGatePopupBase {
    void OnEnterUse() override;
    void SetWheels(QDate pDate);
    /// Takes the wheels' date when it is a real day, and says it.
    void SetSelectedDate();
    void OnOkayPressed();

    Bound<Button> _closeButton{this, "closeButton"};
    Bound<DateSelector> _daySelector{this, "daySelector"};
    Bound<DateSelector> _monthSelector{this, "monthSelector"};
    Bound<DateSelector> _yearSelector{this, "yearSelector"};
    /// What Okay judges.
    QDate _selectedDate;
};

class PopupAgeGateDenied final : public AgeGatePopupBase {
    void OnEnterUse() override;
};

} // namespace Quillon::Kinetra
