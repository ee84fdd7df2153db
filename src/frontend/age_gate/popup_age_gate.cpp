/*
 * Turns three wheels into a birthday and judges it against the minimum age. Entering use fills the
 * wheels, subscribes to them and reads them once; after that a turn of any wheel rereads all three
 * into the chosen date, which Okay compares with today. The result goes to the player's record if
 * there is a user, then to the token's callback, and Answer comes last.
 */
#include "frontend/age_gate/popup_age_gate.h"

#include "data/user_proxy.h"
#include "engine/core/clock.h"
#include "engine/io/preferences.h"
#include "services/web/age_gate_tokens.h"

#include <QLocale>

namespace Quillon::Kinetra {

namespace {

constexpr int MINIMUM_AGE = 13;
// Index 0 of the year wheel, so a year's index is the year less this: 2010 sits at 108.
constexpr int MINIMUM_YEAR = 1902;
constexpr int MONTHS = 12;
constexpr int MOST_DAYS = 31;
constexpr float SECONDS_BEFORE_FOCUS = 0.2f;

std::vector<std::string> Entries(int pFirst, int pLast, auto pText) {
    std::vector<std::string> entries;
    for (int number = pFirst; number <= pLast; ++number)
        entries.push_back(pText(number));
    return entries;
}

// Cuts the day down to the month's length, since a change of year can take away 29 February: 2011,
// 2, 29 gives 28 February 2011.
QDate NearestDate(int pYear, int pMonth, int pDay) {
    return {pYear, pMonth, std::min(pDay, QDate(pYear, pMonth, 1).daysInMonth())};
}

} // namespace

void AgeGatePopupBase::OnEnterUse() {
    Tweens().DelayedCall(SECONDS_BEFORE_FOCUS, [this] { ScreenReader::Focus(_headerText); });
}

void AgeGatePopupBase::ShowCopy(std::string_view pHeader, std::string_view pDetail) {
    _headerText->SetText(pHeader);
    _detailText->SetText(pDetail);
    _detailText->SetActive(!pDetail.empty());
}

void PopupAgeGate::OnEnterUse() {
    AgeGatePopupBase::OnEnterUse();
    if (const auto token = TokenAs<PopupAgeGate_Token>())
        ShowCopy(token->HeaderCopy, token->BodyCopy);
    Wire(_okayButton, "Okay", [this] { OnOkayPressed(); });
    Wire(_closeButton, "Close", [this] { Answer(); });

    QDate start = Time::Today();
    // A preset's year is held between the minimum and the current year less the minimum age: in
    // 2024, a preset in 2016 moves to 2011.
    if (const QDate preset = Token()->RequestBody.ValueOr(QDate()); preset.isValid())
        start = NearestDate(std::clamp(preset.year(), MINIMUM_YEAR, start.year() - MINIMUM_AGE), preset.month(),
                            preset.day());
    SetWheels(start);

    // InitValues raises no event, so the wheels are read once by hand at the end; otherwise Okay
    // would judge an invalid date when no wheel was turned.
    _selectedDate = QDate();
    for (DateSelector* wheel : {_daySelector.Get(), _monthSelector.Get(), _yearSelector.Get()})
        wheel->ValueChanged.Add(Use(), [this](auto&&...) { SetSelectedDate(); });
    SetSelectedDate();
}

// A day that the wheels name but that does not exist, such as 31 April, leaves the last real one chosen, unspoken.
void PopupAgeGate::SetSelectedDate() {
    const QDate named(_yearSelector->CurrentIndex() + MINIMUM_YEAR, _monthSelector->CurrentIndex() + 1,
                      _daySelector->CurrentIndex() + 1);
    if (!named.isValid())
        return;
    _selectedDate = named;
    ScreenReader::Say(QLocale().toString(_selectedDate, QLocale::ShortFormat).toStdString());
}

void PopupAgeGate::SetWheels(QDate pDate) {
    const auto twoDigits = [](int pNumber) { return fmt::format("{:02}", pNumber); };
    const auto monthName = [](int pMonth) { return QLocale::c().monthName(pMonth).toStdString(); };
    _daySelector->InitValues(Entries(1, MOST_DAYS, twoDigits), pDate.day() - 1);
    _monthSelector->InitValues(Entries(1, MONTHS, monthName), pDate.month() - 1);
    // Two digits is a minimum width, so years print in full. The last entry is the current year,
    // which keeps today a valid start.
    _yearSelector->InitValues(Entries(MINIMUM_YEAR, Time::Today().year(), twoDigits), pDate.year() - MINIMUM_YEAR);
}

void PopupAgeGate::OnOkayPressed() {
    // A thirteenth birthday that falls today counts as of age.
    const bool isOfAge = _selectedDate <= Time::Today().addYears(-MINIMUM_AGE);
    if (UserProxy& user = *Mediator::GetUserProxy(); user.GetUser()) {
        if (user.IsTempUser())
            Preferences::SetInt(Constants::TEMP_USER_AGE_GATE_PREF, isOfAge);
        user.SetIsOfAge(isOfAge);
        user.Save();
    }
    if (const auto token = TokenAs<PopupAgeGate_Token>(); token && token->Callback)
        token->Callback(isOfAge);
    Answer();
}

void PopupAgeGateDenied::OnEnterUse() {
    AgeGatePopupBase::OnEnterUse();
    if (const auto token = TokenAs<PopupAgeGateDenied_Token>())
        ShowCopy(token->HeaderCopy, token->BodyCopy);
    Wire(_okayButton, "Okay", [this] { Answer("exit"); });
}

} // namespace Quillon::Kinetra
