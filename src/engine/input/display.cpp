/*
 * Passes each request straight to the platform and keeps no state of its own.
 */
#include "engine/input/display.h"

#include "engine/engine.h"

namespace Quillon::Display {

void SetKeepAwake(bool pAwake) {
    Engine::Outside().KeepAwake(pAwake);
}

void SetRotationLocked(bool pLocked) {
    Engine::Outside().LockRotation(pLocked);
}

} // namespace Quillon::Display
