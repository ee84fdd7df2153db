#pragma once

#include "engine/world/model.h"

namespace Quillon::Kinetra::Costumes {

/// The template of a name such as "Ninja_Girl": the outfit's file on that form of the figure (see
/// docs/costumes.md). Null, with an error in the log, if there is no such outfit or form.
ModelAssetPtr Find(const std::string& pName);

/// Shows a cell of the 4 x 4 face atlas, counted row by row from the top left. There may be no face.
void ShowExpression(Material* pFace, int pCell);

} // namespace Quillon::Kinetra::Costumes
