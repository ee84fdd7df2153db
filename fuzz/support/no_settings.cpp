#include "engine/io/settings.h"

// The readers run without an app around them, so no setting is set.
namespace Quillon::Settings {

std::string Get(std::string_view, std::string_view pDefault) {
    return std::string(pDefault);
}

} // namespace Quillon::Settings
