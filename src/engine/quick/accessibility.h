#pragma once

class QQuickItem;
class QString;

namespace Quillon {

class ElementItem;

/// The platform's accessibility tree: the window, and below it the readable elements in reading order. Those of the
/// popup in front are held by it as a dialog, and those of the screen in use by a pane with the screen's name, so that
/// a screen reader names the screen or the popup that the focus comes into.
namespace Accessibility {

void Install();
/// The focus has moved. The screen reader is told once the app answers again after any work that holds it up.
void NoteFocus(ElementItem& pElement);
/// Between frames, with the time since the last.
void Step(float pSeconds);
void NoteSpoken(ElementItem& pElement);
void NoteChecked(ElementItem& pElement);
/// A field's caret has moved: the screen reader reads the letter or the word it has passed.
void NoteCaret(ElementItem& pElement);
/// Has the screen reader read a message out, for when the app cannot speak it itself.
void Announce(const QString& pText);
void NoteScreen(QQuickItem& pRoot, const QString& pName);

} // namespace Accessibility
} // namespace Quillon
