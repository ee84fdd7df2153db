#include "frontend/module.h"

namespace Quillon::Kinetra {

void RegisterFrontend() {}

} // namespace Quillon::Kinetra
