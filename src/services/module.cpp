#include "services/module.h"

namespace Quillon::Kinetra {

void RegisterServices() {}

} // namespace Quillon::Kinetra
