#pragma once

#include "data/defines.h"

namespace Quillon::Kinetra {

/// The rows of the top bar's links list: the setting "resource_links" ("Text|address; Text|address"), or else the
/// pages that ship with the app.
std::vector<Defines::CorvaneLinkData> ResourceLinks();
/// The setting "privacy_link", or else the statement that ships with the app.
std::string PrivacyLink();

} // namespace Quillon::Kinetra
