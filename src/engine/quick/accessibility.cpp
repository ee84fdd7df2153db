#include "engine/quick/accessibility.h"

#include "engine/core/clock.h"
#include "engine/core/per_run.h"
#include "engine/input/screen_reader.h"
#include "engine/quick/host.h"
#include "engine/ui/focus.h"

#include <QAccessibleObject>

namespace Quillon {
namespace {

constexpr QChar MASK(0x2022);

/// The window's children, gathered at most once a frame, since a screen reader asks for them one by one.
struct Children {
    std::int64_t frame = -1;
    QList<QPointer<ElementItem>> elements;
};

PerRun<Children> s_Children;

const QList<QPointer<ElementItem>>& Listed() {
    if (std::exchange(s_Children->frame, Time::FrameCount()) != Time::FrameCount()) {
        const auto readable = Focus::Get().Readable();
        s_Children->elements = {readable.begin(), readable.end()};
    }
    return s_Children->elements;
}

class AccessibleWindow final : public QAccessibleObject {
public:
    using QAccessibleObject::QAccessibleObject;

    QWindow* window() const override { return static_cast<QWindow*>(object()); }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(qApp); }
    int childCount() const override { return static_cast<int>(Listed().size()); }
    QAccessibleInterface* child(int pIndex) const override {
        return QAccessible::queryAccessibleInterface(Listed().value(pIndex));
    }
    int indexOfChild(const QAccessibleInterface* pChild) const override {
        return static_cast<int>(Listed().indexOf(pChild->object()));
    }
    QAccessibleInterface* focusChild() const override {
        return QAccessible::queryAccessibleInterface(Focus::Get().Current());
    }
    QRect rect() const override { return window()->geometry(); }
    QString text(QAccessible::Text pKind) const override { return pKind == QAccessible::Name ? window()->title() : ""; }
    QAccessible::Role role() const override { return QAccessible::Window; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.active = window()->isActive();
        return state;
    }
};

class AccessibleElement final : public QAccessibleObject, QAccessibleActionInterface, QAccessibleTextInterface {
public:
    using QAccessibleObject::QAccessibleObject;

    ElementItem& Element() const { return *static_cast<ElementItem*>(object()); }

    /// Tells of a new name, and of what was typed or deleted.
    void ReportChange() {
        const QString before = std::exchange(_reportedValue, Value());
        if (Element().GetRole() != ElementItem::Field) {
            QAccessibleEvent event(this, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&event);
            return;
        }
        const auto same = static_cast<int>(std::ranges::mismatch(before, _reportedValue).in1 - before.begin());
        if (same < before.size()) {
            QAccessibleTextRemoveEvent event(this, same, before.mid(same));
            QAccessible::updateAccessibility(&event);
        }
        if (same < _reportedValue.size()) {
            QAccessibleTextInsertEvent event(this, same, _reportedValue.mid(same));
            QAccessible::updateAccessibility(&event);
        }
    }

    QWindow* window() const override { return Element().window(); }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(window()); }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QRect rect() const override {
        return Element().SceneRect().toRect().translated(window() ? window()->position() : QPoint());
    }

    QString text(QAccessible::Text pKind) const override {
        const auto role = Element().GetRole();
        if (pKind == QAccessible::Name && (role == ElementItem::Dropdown || role == ElementItem::Slider))
            return Element().Name() + ", " + Value();
        switch (pKind) {
        case QAccessible::Name: return Element().Name();
        case QAccessible::Value: return Value();
        case QAccessible::Description: return Element().spokenDescription;
        default: return {};
        }
    }

    QAccessible::Role role() const override {
        switch (Element().GetRole()) {
        case ElementItem::Button: return QAccessible::Button;
        case ElementItem::Toggle: return QAccessible::CheckBox;
        case ElementItem::Choice: return QAccessible::RadioButton;
        case ElementItem::Field: return QAccessible::EditableText;
        case ElementItem::Dropdown: return QAccessible::ComboBox;
        case ElementItem::Slider: return QAccessible::Slider;
        default: return QAccessible::StaticText;
        }
    }

    QAccessible::State state() const override {
        const ElementItem& element = Element();
        QAccessible::State state;
        state.focusable = true;
        state.focused = element.IsSelected();
        state.disabled = !element.interactable;
        state.invisible = !element.isVisible();
        state.checkable = element.GetRole() == ElementItem::Toggle || element.GetRole() == ElementItem::Choice;
        state.checked = element.checked;
        state.editable = element.GetRole() == ElementItem::Field;
        state.passwordEdit = element.secret;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType pType) override {
        if (pType == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        if (pType == QAccessible::TextInterface && Element().GetRole() == ElementItem::Field)
            return static_cast<QAccessibleTextInterface*>(this);
        return nullptr;
    }

    QStringList actionNames() const override {
        if (Element().GetRole() == ElementItem::Slider)
            return {increaseAction(), decreaseAction(), setFocusAction()};
        return Element().IsControl() ? QStringList{pressAction(), setFocusAction()} : QStringList{setFocusAction()};
    }
    void doAction(const QString& pAction) override {
        ElementItem& element = Element();
        if (!element.IsUsable() || !Focus::Get().IsInFront(element))
            return;
        element.select();
        if (pAction == pressAction())
            element.Activate();
        else if (pAction != setFocusAction())
            Q_EMIT element.stepped(pAction == increaseAction() ? 1 : -1);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    QString text(int pStart, int pEnd) const override { return Value().mid(pStart, pEnd - pStart); }
    int characterCount() const override { return static_cast<int>(Value().size()); }
    int cursorPosition() const override { return Element().Subject().property("cursorPosition").toInt(); }
    void setCursorPosition(int pPosition) override { Element().Subject().setProperty("cursorPosition", pPosition); }
    int selectionCount() const override { return 0; }
    void selection(int, int* pStart, int* pEnd) const override { *pStart = *pEnd = 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint&) const override { return 0; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* pStart, int* pEnd) const override {
        *pStart = 0;
        *pEnd = characterCount();
        return {};
    }

private:
    QString Value() const {
        return Element().secret ? QString(Element().spokenValue.size(), MASK) : Element().spokenValue;
    }

    QString _reportedValue = Value();
};

QAccessibleInterface* MakeInterface(const QString&, QObject* pObject) {
    if (qobject_cast<Window*>(pObject))
        return new AccessibleWindow(pObject);
    return qobject_cast<ElementItem*>(pObject) ? new AccessibleElement(pObject) : nullptr;
}

bool IsHeard(const ElementItem& pElement) {
    return pElement.IsSelected() && pElement.window() && QAccessible::isActive() &&
           ScreenReader::IsActive() == ScreenReader::IsEnabled();
}

} // namespace

void Accessibility::Install() {
    QAccessible::installFactory(MakeInterface);
}

void Accessibility::NoteFocus(ElementItem& pElement) {
    if (!IsHeard(pElement))
        return;
    s_Children->frame = -1;
    QAccessibleEvent event(&pElement, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

void Accessibility::NoteSpoken(ElementItem& pElement) {
    if (!IsHeard(pElement) || !pElement.IsControl())
        return;
    if (auto* accessible = dynamic_cast<AccessibleElement*>(QAccessible::queryAccessibleInterface(&pElement)))
        accessible->ReportChange();
}

void Accessibility::NoteChecked(ElementItem& pElement) {
    if (!IsHeard(pElement))
        return;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(&pElement, changed);
    QAccessible::updateAccessibility(&event);
}

} // namespace Quillon
