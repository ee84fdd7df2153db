#pragma once

namespace Quillon::Kinetra {

/// Names this folder's components for the templates and fills the hooks that earlier folders left for it.
void RegisterData();

} // namespace Quillon::Kinetra
