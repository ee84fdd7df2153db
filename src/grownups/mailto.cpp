/*
 * Builds a mailto link from the addresses, subject and body and opens it, with a wrapper that
 * turns a refusal into a message on a label and in the screen reader.
 */
#include "grownups/mailto.h"

#include "engine/core/text.h"
#include "engine/input/screen_reader.h"
#include "engine/io/links.h"
#include "engine/ui/widgets.h"

namespace Quillon::Kinetra {

bool OpenMail(const std::vector<std::string>& pAddresses, std::string_view pSubject, std::string_view pBody) {
    std::string recipients;
    // The comma stays outside the encoding, because it separates recipients: "a" and "b" give
    // "a,b". An empty address at the front adds nothing, not even a comma.
    for (const std::string& address : pAddresses)
        recipients += (recipients.empty() ? "" : ",") + Text::PercentEncode(address);
    return Links::Open(fmt::format("mailto:{}?subject={}&body={}", recipients, Text::PercentEncode(pSubject),
                                   Text::PercentEncode(pBody)));
}

bool OpenMailOrShow(Label& pFailureText, std::string_view pWhatInstead, const std::vector<std::string>& pAddresses,
                    std::string_view pSubject, std::string_view pBody) {
    const bool opened = OpenMail(pAddresses, pSubject, pBody);
    // Set on both outcomes, so that a success hides the message of an earlier failed try.
    pFailureText.SetActive(!opened);
    if (!opened) {
        const std::string message =
            pWhatInstead.empty() ? NO_MAIL_PROGRAM : fmt::format("{} {}", NO_MAIL_PROGRAM, pWhatInstead);
        pFailureText.SetText(message);
        ScreenReader::Say(message, ScreenReader::Manner::Insist);
    }
    return opened;
}

} // namespace Quillon::Kinetra
