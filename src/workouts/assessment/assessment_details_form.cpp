/*
 * Fills the dropdowns with their numbers, keeps the list of days in step with the chosen month and
 * year, and turns the fields into a record. Read first checks that nothing is left open, then
 * checks the name and the weight, and writes to the record only after both have passed. The prompt
 * stays at index 0 of each list, which is how the other methods tell an open choice from a made
 * one.
 */
#include "workouts/assessment/assessment_details_form.h"

#include "engine/core/clock.h"
#include "frame/rdebug.h"
#include "workouts/assessment/whole_number_field.h"

namespace Quillon::Kinetra {
namespace {

constexpr int MONTHS = 12;
constexpr int OLDEST_AGE = 20;
constexpr int MAX_FEET = 8;
constexpr int INCHES_PER_FOOT = 12;
constexpr int MAX_NAME_LENGTH = 40;
/// Stands in until a year is chosen.
constexpr int COMMON_YEAR = 2001;

/// Keeps the prompt, and the choice if the list still holds it.
void OfferNumbers(Dropdown& pDropdown, int pFirst, int pLast) {
    std::vector<std::string> options{pDropdown.Options().front()};
    for (int number = pFirst; number <= pLast; ++number)
        options.push_back(std::to_string(number));
    const int chosen = pDropdown.Value();
    pDropdown.SetOptions(options);
    // Keeps the index, not the number. With day 31 at index 31, a change to a month of 30 days
    // leaves indexes 0 to 30, so the choice falls back to the prompt.
    pDropdown.SetValue(chosen < std::ssize(options) ? chosen : 0);
}

/// None for the prompt.
std::optional<int> ChosenNumber(const Dropdown& pDropdown) {
    return Text::ToInt(pDropdown.Options().at(pDropdown.Value()));
}

std::string GenderOf(int pOption) {
    return pOption == 1 ? "male" : pOption == 2 ? "female" : "other";
}

} // namespace

void AssessmentDetailsForm::OnCreated() {
    const int year = Time::Today().year();
    OfferNumbers(*_monthDropdown, 1, MONTHS);
    // The current year is left out: in 2030 the list runs from 2010 to 2029.
    OfferNumbers(*_yearDropdown, year - OLDEST_AGE, year - 1);
    OfferNumbers(*_feetDropdown, 1, MAX_FEET);
    OfferNumbers(*_inchesDropdown, 0, INCHES_PER_FOOT - 1);
    _monthDropdown->OnValueChanged.Add(*this, [this](int) { RebuildDays(); });
    // The year matters for February: going from a leap year to a common one takes day 29 away.
    _yearDropdown->OnValueChanged.Add(*this, [this](int) { RebuildDays(); });
}

void AssessmentDetailsForm::RebuildDays() {
    if (const auto month = ChosenNumber(*_monthDropdown))
        OfferNumbers(*_dayDropdown, 1,
                     QDate(ChosenNumber(*_yearDropdown).value_or(COMMON_YEAR), *month, 1).daysInMonth());
}

bool AssessmentDetailsForm::IsFilledIn() const {
    const auto isChosen = [](const Dropdown* pDropdown) { return pDropdown->Value() != 0; };
    return !Text::Trim(_nameInputField->GetText()).empty() && !Text::Trim(_weightInputField->GetText()).empty() &&
           std::ranges::all_of(Object().GetComponentsInChildren<Dropdown>(), isChosen);
}

bool AssessmentDetailsForm::Read(FitnessAssessmentDataModel& pRecord) {
    const bool filledIn = IsFilledIn();
    _missingText->SetActive(!filledIn);
    if (!filledIn) {
        RDebug::Log("A field is empty, you cannot proceed.");
        ScreenReader::Say(_missingText->GetText());
        return false;
    }

    const std::string name = Text::Trim(_nameInputField->GetText());
    // Counted as UTF-16 units and not as bytes, so that an accented letter does not use up two
    // places.
    const bool nameFits = QString::fromStdString(name).size() <= MAX_NAME_LENGTH;
    if (!nameFits)
        Refuse(*_nameInputField, fmt::format("Use up to {} letters.", MAX_NAME_LENGTH));
    // Read even if the name was refused, so that both fields can show their errors after one
    // press.
    const auto weight = ReadWholeNumber(*_weightInputField);
    if (!nameFits || !weight)
        return false;

    // IsFilledIn has found each dropdown off its prompt, so these optionals hold numbers.
    const QDate birthday(*ChosenNumber(*_yearDropdown), *ChosenNumber(*_monthDropdown), *ChosenNumber(*_dayDropdown));
    pRecord.name = name;
    pRecord.gender = GenderOf(_genderDropdown->Value());
    pRecord.birthday = QDateTime(birthday, QTime(0, 0), Qt::UTC);
    // 4 feet 3 inches become 4 * 12 + 3 = 51.
    pRecord.heightInInches = *ChosenNumber(*_feetDropdown) * INCHES_PER_FOOT + *ChosenNumber(*_inchesDropdown);
    pRecord.weigthInLbs = *weight;
    return true;
}

} // namespace Quillon::Kinetra
