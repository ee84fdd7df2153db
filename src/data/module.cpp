#include "data/module.h"

namespace Quillon::Kinetra {

void RegisterData() {}

} // namespace Quillon::Kinetra
