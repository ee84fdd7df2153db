#pragma once

namespace Quillon {

class ElementItem;

/// The platform's accessibility tree: the window, and below it the readable elements in reading order.
namespace Accessibility {

void Install();
void NoteFocus(ElementItem& pElement);
void NoteSpoken(ElementItem& pElement);
void NoteChecked(ElementItem& pElement);

} // namespace Accessibility
} // namespace Quillon
