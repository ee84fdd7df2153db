#pragma once

#include <string>
#include <vector>

namespace Quillon::Kinetra {

/// Hands a message to the device's mail program. Every part is encoded, so none can add a recipient or a header.
void OpenMail(const std::vector<std::string>& pAddresses, std::string_view pSubject, std::string_view pBody);

} // namespace Quillon::Kinetra
