#include "workouts/module.h"

namespace Quillon::Kinetra {

void RegisterWorkouts() {}

} // namespace Quillon::Kinetra
