#include "games/module.h"

namespace Quillon::Kinetra {

void RegisterGames() {}

} // namespace Quillon::Kinetra
