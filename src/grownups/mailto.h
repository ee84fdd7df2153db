#pragma once

#include <string>
#include <vector>

namespace Quillon {
class Label;
}

namespace Quillon::Kinetra {

/// What the screens say when the device has no mail program to take a message.
constexpr const char* NO_MAIL_PROGRAM = "No mail program could be opened on this device.";

/// Hands a message to the device's mail program. Every part is encoded, so none can add a recipient or a header.
/// False if no program took it.
[[nodiscard]] bool OpenMail(const std::vector<std::string>& pAddresses, std::string_view pSubject,
                            std::string_view pBody);

/// OpenMail, for a screen with a place for the failure: if no program takes the message, the label shows that none
/// could be opened and what to do instead, and the screen reader says it. Once one takes it, the label goes.
bool OpenMailOrShow(Label& pFailureText, std::string_view pWhatInstead, const std::vector<std::string>& pAddresses,
                    std::string_view pSubject, std::string_view pBody);

} // namespace Quillon::Kinetra
