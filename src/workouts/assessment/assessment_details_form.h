#pragma once

#include "data/records.h"
#include "engine/ui/widgets.h"

namespace Quillon::Kinetra {

/// Asks for the child's name, gender, birthday, height and weight. The first option of each dropdown is its prompt.
class AssessmentDetailsForm final : public Component {
public:
    /// Puts the details into the record. False, with the record untouched, if one is missing or refused.
    bool Read(FitnessAssessmentDataModel& pRecord);

private:
    void OnCreated() override;
    void RebuildDays();
    bool IsFilledIn() const;

    Bound<InputField> _nameInputField{this, "nameField"};
    Bound<Dropdown> _genderDropdown{this, "genderDropdown"};
    Bound<Dropdown> _monthDropdown{this, "monthDropdown"};
    Bound<Dropdown> _dayDropdown{this, "dayDropdown"};
    Bound<Dropdown> _yearDropdown{this, "yearDropdown"};
    Bound<Dropdown> _feetDropdown{this, "feetDropdown"};
    Bound<Dropdown> _inchesDropdown{this, "inchesDropdown"};
    Bound<InputField> _weightInputField{this, "weightField"};
    Bound<Label> _missingText{this, "missingText"};
};

} // namespace Quillon::Kinetra
