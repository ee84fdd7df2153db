/*
 * Collects addresses and mails them the session summary. Each address row raises an event when its
 * add button is pressed, and the view answers by adding another row. New rows go to the front both
 * on screen and in the list, so the front entry is the newest. Submitting gathers the addresses,
 * adds the date, time and footer, and goes home only if a mail program opened.
 */
#include "grownups/quickplay/view_email_results.h"

#include "engine/core/clock.h"
#include "grownups/mailto.h"

#include <QLocale>

namespace Quillon::Kinetra {

namespace {

// {0} is the date and {1} the time, filled in when the mail is submitted.
constexpr const char* EMAIL_SUBJECT = "Today’s Garvo Kinetra Group play results: {0}, {1}!";
constexpr const char* EMAIL_FOOTER =
    "\n\nFeel Better\nPhysical activity is one of the best ways to keep your body and mind healthy. It relieves "
    "stress, improves mood, gives you energy, helps with sleep and can even help you live longer!";

} // namespace

void EmailEntryComponent::OnCreated() {
    WireButton(*this, _addMoreButton, "Add another address", [this] { AddMoreButtonPressed(); });
}

void ViewEmailResults::OnEnterUse() {
    _emailBody = Token()->Body.ValueOr<std::string>("");
    if (_emailBody.empty())
        _emailBody = "This is a body";
    // Only the text on screen is trimmed; the mail carries the body as it came.
    _summaryText->SetText(Text::Trim(_emailBody));
    AddEmailContainer();
    Wire(_cancelButton, "Cancel", [] { Mediator::RequestLoadView(ViewName::ViewHome); });
    Wire(_submitEmailButton, "Submit", [this] { OnSubmitButtonClicked(); });
}

void ViewEmailResults::AddEmailContainer() {
    auto& row = Templates::Instantiate<EmailEntryComponent>(EmailEntryComponent::TEMPLATE, _emailEntryContainersParent);
    row.Object().SetAsFirstSibling();
    // The captured reference is to the component itself, not to a local variable, so it still
    // holds after this method returns.
    row.AddMoreButtonPressed.Add(Use(), [this, &row] {
        // A filled row loses its add button and a blank row takes the front. An empty row adds
        // nothing. Either way the front row is then selected, which after an addition is the new
        // one.
        if (!row.Email().empty()) {
            row.SetAddMoreButtonEnabledState(false);
            AddEmailContainer();
        }
        _emailEntryContainers.front()->Select();
    });
    _emailEntryContainers.insert(_emailEntryContainers.begin(), row);
}

void ViewEmailResults::OnSubmitButtonClicked() {
    std::vector<std::string> addresses;
    // A newest row left blank gives an empty first address, which OpenMail joins without a comma.
    std::ranges::transform(_emailEntryContainers, std::back_inserter(addresses), &EmailEntryComponent::Email);
    // Read once for both texts, so the date and time cannot fall on either side of midnight.
    const QDateTime now = Time::Now();
    const std::string date = QLocale().toString(now.date(), QLocale::LongFormat).toStdString();
    const std::string time = QLocale().toString(now.time(), QLocale::ShortFormat).toStdString();
    // Without a mail program the results stay, so that they can be sent another way.
    if (OpenMailOrShow(*_mailErrorText, "The results are still here.", addresses,
                       Text::Format(EMAIL_SUBJECT, date, time), _emailBody + EMAIL_FOOTER))
        Mediator::RequestLoadView(ViewName::ViewHome);
}

} // namespace Quillon::Kinetra
