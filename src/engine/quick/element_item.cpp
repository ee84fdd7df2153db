/*
 * Turns pointer events and key activation into the signals of a kit control, and works out what a
 * screen reader is told about it. An element either is the control or, in the attached roles, is a
 * child that speaks for its parent, so names and rectangles are taken from Subject(). A press sets
 * the held state, moves update whether the pointer is inside, and mouseUngrabEvent ends the press,
 * whether it was released or taken away. Focus keeps which element is selected and is told from
 * here about modal and hidden elements.
 */
#include "engine/quick/element_item.h"

#include "engine/input/input_queue.h"
#include "engine/input/screen_reader.h"
#include "engine/quick/accessibility.h"
#include "engine/scene/placement.h"
#include "engine/ui/focus.h"

#include <QTextDocumentFragment>

namespace Quillon {
namespace {

// Goes depth first in child order and skips a hidden child with all below it. Controls are not
// entered, so a group's text leaves out the words on its buttons.
void CollectTexts(const QQuickItem& pItem, QStringList& pTexts) {
    for (QQuickItem* child : pItem.childItems()) {
        const auto* element = qobject_cast<ElementItem*>(child);
        if (!child->isVisible())
            continue;
        if (element && element->GetRole() == ElementItem::Label && element->readable)
            pTexts.append(element->Name());
        else if (!element || !element->IsControl())
            CollectTexts(*child, pTexts);
    }
}

} // namespace

ElementItem::ElementItem(QQuickItem* pParent) : QQuickItem(pParent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    // QML writes to these member properties emit the signals. C++ that sets the fields directly
    // has to emit them itself, or accessibility is not told.
    connect(this, &ElementItem::spokenChanged, this, [this] { Accessibility::NoteSpoken(*this); });
    connect(this, &ElementItem::checkedChanged, this, [this] { Accessibility::NoteChecked(*this); });
    connect(this, &ElementItem::caretMoved, this, [this] { Accessibility::NoteCaret(*this); });
}

ElementItem* ElementItem::Of(QQuickItem& pItem) {
    if (auto* element = qobject_cast<ElementItem*>(&pItem))
        return element;
    // Only direct children with an attached role count: a button inside a group is not the group's
    // own element.
    for (QQuickItem* child : pItem.childItems())
        if (auto* element = qobject_cast<ElementItem*>(child); element && element->IsAttached())
            return element;
    return nullptr;
}

ElementItem& ElementItem::GroupOf(QQuickItem& pItem) {
    for (QQuickItem* child : pItem.childItems())
        if (auto* element = qobject_cast<ElementItem*>(child); element && element->_role == Group)
            return *element;
    auto* group = new ElementItem(&pItem);
    group->SetRole(Group);
    return *group;
}

void ElementItem::SetRole(Role pRole) {
    _role = pRole;
    // An attached element takes no presses, so they reach the item it speaks for.
    setAcceptedMouseButtons(IsAttached() ? Qt::NoButton : Qt::LeftButton);
    Q_EMIT changed();
}

void ElementItem::SetModal(bool pModal) {
    _modal = pModal;
    // A hidden modal does not count yet; itemChange reports it once it is shown.
    Focus::Get().NoteModal(*this, _modal && isVisible());
    Q_EMIT changed();
}

bool ElementItem::IsSelected() const {
    return Focus::Get().Current() == this;
}

bool ElementItem::IsHighlighted() const {
    return IsSelected() && (Focus::Get().KeyboardMode() || ScreenReader::IsActive());
}

QQuickItem& ElementItem::Subject() const {
    return IsAttached() && parentItem() ? *parentItem() : const_cast<ElementItem&>(*this);
}

QString ElementItem::Name() const {
    // What a dropdown shows is its value.
    if (!spokenName.isEmpty() && IsControl() && _role != Dropdown) {
        // What a control is called holds the words on it, for those who see them and say them to the computer.
        QStringList shown;
        // With the spokenName "Buy coins" and the labels "Buy" and "500", "Buy" is dropped as
        // already contained and the result is "Buy coins, 500".
        CollectTexts(Subject(), shown);
        shown.removeIf(
            [&](const QString& pText) { return pText.isEmpty() || spokenName.contains(pText, Qt::CaseInsensitive); });
        return shown.isEmpty() ? spokenName : spokenName + ", " + shown.join(", ");
    }
    if (!spokenName.isEmpty())
        return spokenName;
    if (_role == Label) {
        // A subject without a textFormat property yields 0, which is Qt::PlainText, so its value
        // is not parsed as HTML.
        const bool rich = Subject().property("textFormat").toInt() != Qt::PlainText;
        return (rich ? QTextDocumentFragment::fromHtml(spokenValue).toPlainText() : spokenValue).simplified();
    }
    QStringList texts;
    CollectTexts(Subject(), texts);
    texts.removeAll(QString());
    return texts.join(", ");
}

QRectF ElementItem::SceneRect() const {
    return Subject().mapRectToScene(QRectF(QPointF(), Subject().size()));
}

bool ElementItem::IsUsable() const {
    if (!interactable || !isVisible() || !isEnabled())
        return false;
    // One scene object that is not interactable, at any level above, is enough to switch the
    // element off.
    for (const SceneObject* object = UiPlacement::Around(this); object; object = object->Parent())
        if (!object->Interactable())
            return false;
    return true;
}

void ElementItem::select() {
    Focus::Get().Select(this);
}

bool ElementItem::Activate() {
    if (!IsControl() || _role == Slider || _role == Chart || !IsUsable() || !Focus::Get().IsInFront(*this))
        return false;
    Q_EMIT clicked();
    return true;
}

void ElementItem::SetPressed(bool pHeld, bool pInside) {
    // Only the combination counts: letting go outside changes _held, but IsDown() was already
    // false, so no signal goes out.
    const bool wasDown = IsDown();
    _held = pHeld;
    _inside = pInside;
    if (IsDown() != wasDown)
        Q_EMIT downChanged();
}

void ElementItem::mousePressEvent(QMouseEvent* pEvent) {
    if (Focus::IsFadedOut(*this)) {
        pEvent->ignore();
        return;
    }
    if (IsControl())
        InputQueue::NoteControlPressed();
    // Comes before the check below, so pressing a disabled control ends typing too. That press
    // stays accepted and does not fall through to what lies beneath.
    Focus::Get().EndTyping();
    if (!IsUsable())
        return;
    _lastPosition = pEvent->position();
    SetPressed(true, true);
    Q_EMIT pointerPressed(_lastPosition);
}

void ElementItem::mouseMoveEvent(QMouseEvent* pEvent) {
    if (!_held)
        return;
    _lastPosition = pEvent->position();
    SetPressed(true, contains(_lastPosition));
    Q_EMIT pointerMoved(_lastPosition);
}

void ElementItem::mouseReleaseEvent(QMouseEvent* pEvent) {
    // Has to be worked out before mouseUngrabEvent clears _held.
    const bool click = _held && contains(pEvent->position());
    _lastPosition = pEvent->position();
    mouseUngrabEvent();
    // Asked again because a handler of pointerReleased may have switched the control off.
    if (click && IsUsable())
        Q_EMIT clicked();
}

void ElementItem::mouseUngrabEvent() {
    // Makes a second call harmless, as when Qt reports the ungrab after a release has already
    // ended the press.
    if (!_held)
        return;
    SetPressed(false, false);
    Q_EMIT pointerReleased(_lastPosition);
}

void ElementItem::itemChange(ItemChange pChange, const ItemChangeData& pData) {
    QQuickItem::itemChange(pChange, pData);
    if (pChange != ItemVisibleHasChanged)
        return;
    if (_modal)
        Focus::Get().NoteModal(*this, pData.boolValue);
    if (!pData.boolValue)
        Focus::Get().NoteHidden(*this);
}

} // namespace Quillon
