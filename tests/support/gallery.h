#pragma once

#include "support/app.h"

/// A gallery case drives the app to some screens and takes their pictures. It runs once for each window size.
///     TEST(Gallery, Home) { App app(...); app.Become(0).Open(ViewName::ViewHome); Shoot(app, "ViewHome"); }
namespace Quillon::Kinetra {

/// Writes "<name>-<width>x<height>.png" into the gallery's folder. A picture of a view or popup begins with its name.
void Shoot(Driver& pDriver, std::string_view pName);

} // namespace Quillon::Kinetra
