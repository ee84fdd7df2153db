#include "grownups/mailto.h"

#include "engine/core/text.h"
#include "engine/io/links.h"

namespace Quillon::Kinetra {

bool OpenMail(const std::vector<std::string>& pAddresses, std::string_view pSubject, std::string_view pBody) {
    std::string recipients;
    for (const std::string& address : pAddresses)
        recipients += (recipients.empty() ? "" : ",") + Text::PercentEncode(address);
    return Links::Open(fmt::format("mailto:{}?subject={}&body={}", recipients, Text::PercentEncode(pSubject),
                                   Text::PercentEncode(pBody)));
}

} // namespace Quillon::Kinetra
