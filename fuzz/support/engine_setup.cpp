#include "engine/engine.h"

// The readers run without the engine around them: no folders and no settings are given.
namespace Quillon {

const Platform::Setup& Engine::Given() {
    static const Platform::Setup setup;
    return setup;
}

} // namespace Quillon
