#pragma once

#include <string>
#include <vector>

namespace Quillon::Kinetra {

/// What the screens say when the device has no mail program to take a message.
constexpr const char* NO_MAIL_PROGRAM = "No mail program could be opened on this device.";

/// Hands a message to the device's mail program. Every part is encoded, so none can add a recipient or a header.
/// False if no program took it.
[[nodiscard]] bool OpenMail(const std::vector<std::string>& pAddresses, std::string_view pSubject,
                            std::string_view pBody);

} // namespace Quillon::Kinetra
