#pragma once

#include <string>
#include <vector>

class QImage;

namespace Quillon {

/// What on the front-most screen would fail a child: a control without a name, too small, covered by another or out
/// of the keyboard's reach, and text that is too small, too faint, does not fit or breaks a word in two. The picture
/// is of that screen.
std::vector<std::string> AuditScreen(const QImage& pPicture);

} // namespace Quillon
