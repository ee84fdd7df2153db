#include "avatar/module.h"

namespace Quillon::Kinetra {

void RegisterAvatar() {}

} // namespace Quillon::Kinetra
