#pragma once

namespace Quillon::Kinetra {

/// Makes every component known to the templates.
void RegisterModules();
/// Starts the app on a running engine: registers the modules and makes the launch scene.
void Launch();

} // namespace Quillon::Kinetra
