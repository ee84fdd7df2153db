#include "grownups/module.h"

namespace Quillon::Kinetra {

void RegisterGrownups() {}

} // namespace Quillon::Kinetra
