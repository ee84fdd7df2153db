/*
 * Reads the links from the settings, with built-in defaults, and turns the list from one string
 * into rows.
 */
#include "services/web/links.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/io/settings.h"

namespace Quillon::Kinetra {

namespace {

// Written in the setting's own format, since it goes through the same parsing.
constexpr auto OWN_RESOURCE_LINKS = "Being active|page:being-active; Warming up|page:warming-up; "
                                    "Water and sleep|page:water-and-sleep; Privacy|page:privacy";
constexpr auto OWN_PRIVACY_LINK = "page:privacy";

} // namespace

std::vector<Defines::CorvaneLinkData> ResourceLinks() {
    std::vector<Defines::CorvaneLinkData> links;
    for (const std::string& row : Text::Split(Settings::Get("resource_links", OWN_RESOURCE_LINKS), ';')) {
        // "Privacy|page:privacy" gives two fields and becomes a link. A row with a second bar
        // gives three, so it is logged and left out while the others stay. A blank row is passed
        // over silently.
        if (const auto fields = Text::Split(row, '|'); fields.size() == 2)
            links.push_back({Text::Trim(fields[0]), Text::Trim(fields[1])});
        else if (!Text::Trim(row).empty())
            Log::Warning(fmt::format("The setting resource_links has a row that is not \"Text|address\": {}", row));
    }
    return links;
}

std::string PrivacyLink() {
    return Settings::Get("privacy_link", OWN_PRIVACY_LINK);
}

} // namespace Quillon::Kinetra
