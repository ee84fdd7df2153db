#pragma once

#include "support/app.h"

/// A gallery case drives the app to some screens and takes their pictures. It runs once for each window size.
///     TEST(Gallery, Home) { App app(...); app.Become(0).Open(ViewName::ViewHome); Shoot(app, "ViewHome"); }
namespace Quillon::Kinetra {

/// Writes "<name>-<width>x<height>.png" into the gallery's folder. A picture of a view or popup is
/// called by its name, or "<name>-<state>", and the screen is also audited (see audit.h).
void Shoot(Driver& pDriver, std::string_view pName);

} // namespace Quillon::Kinetra
