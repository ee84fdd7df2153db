#pragma once

#include "engine/bus/facade.h"

namespace Quillon::Kinetra {

/// Holds data for the whole run, and is found by its type.
using Proxy = ProxyBase;

/// The data that a proxy holds.
struct Model {};

} // namespace Quillon::Kinetra
