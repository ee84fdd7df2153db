#pragma once

#include "engine/core/event.h"

#include <string>

namespace Quillon::Links {

/// Hands an encoded address (https:, mailto: ...) to the system. False if nothing took it.
bool Open(const std::string& pUrl);

/// The link the program was started with, or empty.
const std::string& LaunchLink();
/// Raised for links that arrive while the app runs.
Event<const std::string&>& OnActivated();

} // namespace Quillon::Links
