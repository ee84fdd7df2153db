#pragma once

#include "engine/core/color.h"
#include "engine/scene/scene_object.h"
#include "frame/constants.h"

#include <span>

namespace Quillon::Kinetra::Helpers {

namespace RandomExtensions {
char RandomLowercaseLetter();
/// The upper bound is excluded.
char RandomLowercaseLetterRange(char pFrom, char pTo);
bool RandomBool();
} // namespace RandomExtensions

namespace ColorHelper {
/// The first six digits as an opaque colour. White for a text that has none.
Color HexToColor(std::string_view pHex);
} // namespace ColorHelper

namespace AnalyticHelper {
/// The label of a value's bucket: with the boundaries 10, 25 and 50, 30 gives "26-50" and 60 gives "50+".
std::string GetRangeString(int pItem, std::span<const int> pRanges, bool pOutputUnder10);
} // namespace AnalyticHelper

} // namespace Quillon::Kinetra::Helpers
