#include "frame/module.h"

namespace Quillon::Kinetra {

void RegisterFrame() {}

} // namespace Quillon::Kinetra
