#include "engine/quick/accessibility.h"

#include "engine/core/clock.h"
#include "engine/core/per_run.h"
#include "engine/input/screen_reader.h"
#include "engine/quick/host.h"
#include "engine/ui/focus.h"

#include <QAccessibleObject>
#include <QTimer>

namespace Quillon {
namespace {

constexpr QChar MASK(0x2022);
/// How long an announcement stays in the tree, for a screen reader that reads it late.
constexpr int NOTICE_MILLISECONDS = 3000;
/// A step that began this long after the last has waited on work, such as a screen being loaded.
constexpr float BUSY_SECONDS = 0.25f;
/// Quick steps in a row after which the app answers again.
constexpr int CALM_STEPS = 2;
/// How many steps a new focus waits at most for the app to be calm: where every step is slow, waiting helps nothing.
constexpr int MOST_STEPS_WAITED = 8;

/// The screen in use, as the tree has it. A new screen is a new pane, so that a screen reader hears of it.
class ScreenPane final : public QObject {
    Q_OBJECT

public:
    ScreenPane(QQuickItem& pRoot, const QString& pName) : root(&pRoot), name(pName) {}
    const QPointer<QQuickItem> root;
    const QString name;
};

/// An announcement: a notification that shows up in the window, and goes again.
class Notice final : public QObject {
    Q_OBJECT

public:
    explicit Notice(const QString& pText) : text(pText) {}
    const QString text;
};

/// The window's children, gathered at most once a frame, since a screen reader asks for them one by one.
struct Children {
    std::int64_t frame = -1;
    QList<QPointer<ElementItem>> elements;
};

PerRun<Children> s_Children;
PerRun<QList<QPointer<Notice>>> s_Notices;
PerRun<QPointer<ScreenPane>> s_Screen;
/// The elements that a screen reader has been told of.
PerRun<QList<QPointer<ElementItem>>> s_Told;

/// The focus that a screen reader has not yet been told of. It asks about the control as soon as it hears of it, and
/// takes one that does not answer in time for gone; so it is told only once the app answers again.
struct UntoldFocus {
    QPointer<ElementItem> element;
    int stepsWaited = 0;
    int calmSteps = 0;
};

PerRun<UntoldFocus> s_Untold;

int NoticeCount() {
    s_Notices->removeAll(nullptr);
    return static_cast<int>(s_Notices->size());
}

const QList<QPointer<ElementItem>>& Listed() {
    if (std::exchange(s_Children->frame, Time::FrameCount()) != Time::FrameCount()) {
        const auto readable = Focus::Get().Readable();
        s_Children->elements = {readable.begin(), readable.end()};
    }
    return s_Children->elements;
}

/// What an element is read within: the popup in front, or else the screen in use, or else the window itself (null).
/// The popup in front stands within the screen that it covers, so that a screen reader names the screen first when
/// a popup greets the focus coming into it. What stays from screen to screen, such as the top bar, is read within
/// the screen in use, so that the screen is named wherever the focus comes into it. So is what a popup covers, which
/// the tree does not list: the focus can come to it while the popup is still going, and a screen reader keeps the
/// holder that it was first told.
QObject* ContainerOf(const ElementItem& pElement) {
    ScreenPane* screen = s_Screen->data() && (*s_Screen)->root ? s_Screen->data() : nullptr;
    ElementItem* group = Focus::Get().FrontGroup();
    if (group == &pElement || !group || !group->Subject().isAncestorOf(&pElement))
        return screen;
    return group;
}

/// What an element or a screen's pane is read within, or the window (null).
QObject* HolderOf(QObject* pChild) {
    auto* element = qobject_cast<ElementItem*>(pChild);
    return element ? ContainerOf(*element) : nullptr;
}

/// What a container holds, or the window (null): elements, and the containers in the place of their first element.
QList<QObject*> ChildrenOf(const QObject* pContainer) {
    QList<QObject*> children;
    for (const QPointer<ElementItem>& element : Listed()) {
        QObject* child = element.data();
        QObject* holder = child ? HolderOf(child) : nullptr;
        while (child && holder != pContainer) {
            child = holder;
            holder = holder ? HolderOf(holder) : nullptr;
        }
        if (child && !children.contains(child))
            children.append(child);
    }
    return children;
}

QAccessibleInterface* WindowInterface() {
    return QAccessible::queryAccessibleInterface(&Host::Get().GetWindow());
}

class AccessibleWindow final : public QAccessibleObject {
public:
    using QAccessibleObject::QAccessibleObject;

    QWindow* window() const override { return static_cast<QWindow*>(object()); }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(qApp); }
    int childCount() const override { return static_cast<int>(ChildrenOf(nullptr).size()) + NoticeCount(); }
    QAccessibleInterface* child(int pIndex) const override {
        const auto children = ChildrenOf(nullptr);
        const auto listed = static_cast<int>(children.size());
        if (pIndex >= listed && pIndex < listed + NoticeCount())
            return QAccessible::queryAccessibleInterface(s_Notices->value(pIndex - listed));
        return QAccessible::queryAccessibleInterface(children.value(pIndex));
    }
    int indexOfChild(const QAccessibleInterface* pChild) const override {
        const auto children = ChildrenOf(nullptr);
        if (auto* notice = qobject_cast<Notice*>(pChild->object()); notice && NoticeCount() > 0)
            return static_cast<int>(children.size() + s_Notices->indexOf(notice));
        return static_cast<int>(children.indexOf(pChild->object()));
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

    /// Tells of a new name, and of what was typed or deleted; or, untold, only notes a field's text as it now is.
    void ReportChange(bool pTell) {
        const QString before = std::exchange(_reportedValue, Value());
        if (!pTell)
            return;
        if (Element().GetRole() != ElementItem::Field) {
            QAccessibleEvent event(this, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&event);
            return;
        }
        // What changed lies between what stayed at the front and what stayed at the back.
        const QString& now = _reportedValue;
        const auto front = static_cast<int>(std::ranges::mismatch(before, now).in1 - before.begin());
        int back = 0;
        while (back < before.size() - front && back < now.size() - front &&
               before[before.size() - 1 - back] == now[now.size() - 1 - back])
            ++back;
        if (const QString removed = before.mid(front, before.size() - front - back); !removed.isEmpty()) {
            QAccessibleTextRemoveEvent event(this, front, removed);
            QAccessible::updateAccessibility(&event);
        }
        if (const QString inserted = now.mid(front, now.size() - front - back); !inserted.isEmpty()) {
            QAccessibleTextInsertEvent event(this, front, inserted);
            QAccessible::updateAccessibility(&event);
        }
    }

    QWindow* window() const override { return Element().window(); }
    QAccessibleInterface* parent() const override {
        QObject* container = ContainerOf(Element());
        return container ? QAccessible::queryAccessibleInterface(container) : WindowInterface();
    }
    /// A label tells of the screen or the popup that holds it: a screen reader then reads a popup's description, where
    /// nothing is read twice, in place of gathering its labels by itself, and reads a screen's labels as it comes to
    /// them.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation pMatch) const override {
        QObject* container = ContainerOf(Element());
        if (!container || Element().IsControl() || IsFrontPopup() || !pMatch.testFlag(QAccessible::Labelled))
            return {};
        return {{QAccessible::queryAccessibleInterface(container), QAccessible::Labelled}};
    }
    /// Only the popup in front holds elements.
    int childCount() const override { return IsFrontPopup() ? static_cast<int>(ChildrenOf(object()).size()) : 0; }
    QAccessibleInterface* child(int pIndex) const override {
        return IsFrontPopup() ? QAccessible::queryAccessibleInterface(ChildrenOf(object()).value(pIndex)) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* pChild) const override {
        return IsFrontPopup() ? static_cast<int>(ChildrenOf(object()).indexOf(pChild->object())) : -1;
    }
    QRect rect() const override {
        return Element().SceneRect().toRect().translated(window() ? window()->position() : QPoint());
    }

    QString text(QAccessible::Text pKind) const override {
        if (IsFrontPopup() && Element().GetRole() != ElementItem::List)
            return PopupText(pKind);
        const auto role = Element().GetRole();
        // A dropdown's value is its text, which a screen reader reads after its name.
        if (pKind == QAccessible::Name && role == ElementItem::Slider)
            return Element().Name() + ", " + Value();
        switch (pKind) {
        case QAccessible::Name: return Element().Name();
        case QAccessible::Value: return Value();
        case QAccessible::Description: return IsEntry() ? Place() : Element().spokenDescription;
        default: return {};
        }
    }

    QAccessible::Role role() const override {
        if (Element().GetRole() == ElementItem::List)
            return QAccessible::List;
        if (IsFrontPopup())
            return QAccessible::Dialog;
        if (IsEntry())
            return QAccessible::ListItem;
        switch (Element().GetRole()) {
        case ElementItem::Button: return Element().checkable ? QAccessible::CheckBox : QAccessible::Button;
        case ElementItem::Toggle: return QAccessible::CheckBox;
        case ElementItem::Choice: return QAccessible::RadioButton;
        case ElementItem::Field: return QAccessible::EditableText;
        case ElementItem::Dropdown: return QAccessible::ComboBox;
        case ElementItem::Slider: return QAccessible::Slider;
        case ElementItem::Chart: return QAccessible::Chart;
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
        if (IsEntry()) {
            state.selectable = true;
            state.selected = element.checked;
        } else {
            state.checkable = element.checkable || element.GetRole() == ElementItem::Toggle ||
                              element.GetRole() == ElementItem::Choice;
            state.checked = element.checked;
        }
        state.editable = element.GetRole() == ElementItem::Field;
        state.passwordEdit = element.secret;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType pType) override {
        if (pType == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        if (pType == QAccessible::TextInterface &&
            (Element().GetRole() == ElementItem::Field || Element().GetRole() == ElementItem::Dropdown))
            return static_cast<QAccessibleTextInterface*>(this);
        return nullptr;
    }

    QStringList actionNames() const override {
        if (Element().GetRole() == ElementItem::Slider)
            return {increaseAction(), decreaseAction(), setFocusAction()};
        const bool presses = Element().IsControl() && Element().GetRole() != ElementItem::Chart;
        return presses ? QStringList{pressAction(), setFocusAction()} : QStringList{setFocusAction()};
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
    int selectionCount() const override {
        const auto [start, end] = Selection();
        return start < end ? 1 : 0;
    }
    void selection(int pIndex, int* pStart, int* pEnd) const override {
        const auto [start, end] = pIndex == 0 ? Selection() : std::pair(0, 0);
        const bool any = start < end;
        *pStart = any ? start : 0;
        *pEnd = any ? end : 0;
    }
    void addSelection(int pStart, int pEnd) override { setSelection(0, pStart, pEnd); }
    void removeSelection(int) override { setSelection(0, cursorPosition(), cursorPosition()); }
    void setSelection(int, int pStart, int pEnd) override {
        if (Element().GetRole() == ElementItem::Field)
            QMetaObject::invokeMethod(&Element().Subject(), "select", Q_ARG(int, pStart), Q_ARG(int, pEnd));
    }
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint&) const override { return 0; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* pStart, int* pEnd) const override {
        *pStart = 0;
        *pEnd = characterCount();
        return {};
    }

    /// A field's selected text, from and to, or the caret twice.
    std::pair<int, int> Selection() const {
        if (Element().GetRole() != ElementItem::Field)
            return {0, 0};
        const QQuickItem& field = Element().Subject();
        return {field.property("selectionStart").toInt(), field.property("selectionEnd").toInt()};
    }

private:
    bool IsFrontPopup() const { return Focus::Get().FrontGroup() == &Element(); }
    /// An entry of the open list in front.
    bool IsEntry() const {
        const ElementItem* group = Focus::Get().FrontGroup();
        return group && group != &Element() && group->GetRole() == ElementItem::List && Element().IsControl() &&
               Focus::Get().IsInFront(Element());
    }

    /// An entry's place in its list, "2 of 4": a screen reader tells it only when asked to, so it goes with the
    /// entry as its description.
    QString Place() const {
        QAccessibleInterface* list = parent();
        const int index = list->indexOfChild(this);
        return index < 0 ? QString() : QString("%1 of %2").arg(index + 1).arg(list->childCount());
    }

    /// A popup is named by its first label, its title, and the other labels are its description: all that it says,
    /// but for what the app has just said itself.
    QString PopupText(QAccessible::Text pKind) const {
        QStringList labels;
        for (QObject* child : ChildrenOf(object()))
            if (auto* element = qobject_cast<ElementItem*>(child); element && !element->IsControl())
                labels.append(element->Name());
        if (!Element().spokenName.isEmpty())
            labels.prepend(Element().spokenName);
        const auto unsaid = [](const QString& pText, ScreenReader::Within pWithin = ScreenReader::Within::Anywhere) {
            return ScreenReader::HasJustSaid(pText.toStdString(), pWithin) ? QString() : pText;
        };
        // The title goes only if it was said as a sentence of its own, not as the start of a press that opened it.
        if (pKind == QAccessible::Name)
            return unsaid(labels.value(0), ScreenReader::Within::Sentences);
        if (pKind != QAccessible::Description)
            return {};
        QStringList description;
        for (const QString& label : labels.mid(1))
            if (!unsaid(label).isEmpty())
                description.append(label);
        return description.join(' ');
    }

    QString Value() const {
        return Element().secret ? QString(Element().spokenValue.size(), MASK) : Element().spokenValue;
    }

    QString _reportedValue = Value();
};

class AccessiblePane final : public QAccessibleObject {
public:
    using QAccessibleObject::QAccessibleObject;

    QAccessibleInterface* parent() const override { return WindowInterface(); }
    int childCount() const override { return static_cast<int>(ChildrenOf(object()).size()); }
    QAccessibleInterface* child(int pIndex) const override {
        return QAccessible::queryAccessibleInterface(ChildrenOf(object()).value(pIndex));
    }
    int indexOfChild(const QAccessibleInterface* pChild) const override {
        return static_cast<int>(ChildrenOf(object()).indexOf(pChild->object()));
    }
    QRect rect() const override {
        const QQuickItem* root = static_cast<ScreenPane*>(object())->root;
        return root && root->window()
                   ? root->mapRectToScene(root->boundingRect()).toRect().translated(root->window()->position())
                   : QRect();
    }
    QString text(QAccessible::Text pKind) const override {
        return pKind == QAccessible::Name ? static_cast<ScreenPane*>(object())->name : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Pane; }
    QAccessible::State state() const override { return {}; }
};

class AccessibleNotice final : public QAccessibleObject {
public:
    using QAccessibleObject::QAccessibleObject;

    QAccessibleInterface* parent() const override { return WindowInterface(); }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QRect rect() const override { return {Host::Get().GetWindow().position(), QSize(1, 1)}; }
    QString text(QAccessible::Text pKind) const override {
        return pKind == QAccessible::Name ? static_cast<Notice*>(object())->text : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
};

QAccessibleInterface* MakeInterface(const QString&, QObject* pObject) {
    if (qobject_cast<Window*>(pObject))
        return new AccessibleWindow(pObject);
    if (qobject_cast<Notice*>(pObject))
        return new AccessibleNotice(pObject);
    if (qobject_cast<ScreenPane*>(pObject))
        return new AccessiblePane(pObject);
    auto* element = qobject_cast<ElementItem*>(pObject);
    if (!element)
        return nullptr;
    s_Told->append(element);
    return new AccessibleElement(pObject);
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
    s_Untold->element = &pElement;
    s_Untold->stepsWaited = 0;
    // The step under way may yet load something, which the next one's start shows.
    s_Untold->calmSteps = -1;
}

void Accessibility::Step(float pSeconds) {
    UntoldFocus& untold = *s_Untold;
    untold.calmSteps = pSeconds < BUSY_SECONDS || untold.calmSteps < 0 ? untold.calmSteps + 1 : 0;
    if (!untold.element || (untold.calmSteps < CALM_STEPS && ++untold.stepsWaited < MOST_STEPS_WAITED))
        return;
    ElementItem* element = std::exchange(untold.element, nullptr);
    // A control of a screen that has begun to leave is not read.
    if (!IsHeard(*element) || !element->IsUsable())
        return;
    s_Children->frame = -1;
    QAccessibleEvent event(element, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

void Accessibility::NoteSpoken(ElementItem& pElement) {
    // A field keeps up with the text that the app gives it unseen, so that what is typed next is told as typed.
    const bool heard = IsHeard(pElement);
    if (!pElement.IsControl() || (!heard && (pElement.GetRole() != ElementItem::Field || !QAccessible::isActive())))
        return;
    if (auto* accessible = dynamic_cast<AccessibleElement*>(QAccessible::queryAccessibleInterface(&pElement)))
        accessible->ReportChange(heard);
}

void Accessibility::NoteCaret(ElementItem& pElement) {
    if (!IsHeard(pElement) || pElement.GetRole() != ElementItem::Field)
        return;
    QAccessibleTextCursorEvent event(&pElement, pElement.Subject().property("cursorPosition").toInt());
    QAccessible::updateAccessibility(&event);
    // What is selected, which is then read out; and nothing selected, once the selection has gone.
    const auto* accessible = dynamic_cast<AccessibleElement*>(QAccessible::queryAccessibleInterface(&pElement));
    const auto [start, end] = accessible ? accessible->Selection() : std::pair(0, 0);
    QAccessibleTextSelectionEvent selected(&pElement, start, end);
    QAccessible::updateAccessibility(&selected);
}

void Accessibility::NoteChecked(ElementItem& pElement) {
    if (!IsHeard(pElement))
        return;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(&pElement, changed);
    QAccessible::updateAccessibility(&event);
}

void Accessibility::NoteScreen(QQuickItem& pRoot, const QString& pName) {
    if (*s_Screen)
        (*s_Screen)->deleteLater();
    *s_Screen = new ScreenPane(pRoot, pName);
    (*s_Screen)->setParent(&Host::Get().GetWindow());
    s_Children->frame = -1;
    // A screen reader keeps the holder that it was first told of each element, and would read what stays, such as the
    // top bar, within the screen before: each element it knows comes to it anew, within the new pane.
    for (const QPointer<ElementItem>& element : std::exchange(*s_Told, {}))
        if (element)
            QAccessible::deleteAccessibleInterface(
                QAccessible::uniqueId(QAccessible::queryAccessibleInterface(element)));
}

void Accessibility::Announce(const QString& pText) {
    if (pText.isEmpty())
        return;
    auto* notice = new Notice(pText);
    notice->setParent(&Host::Get().GetWindow());
    s_Notices->append(notice);
    QAccessibleEvent created(notice, QAccessible::ObjectCreated);
    QAccessible::updateAccessibility(&created);
    QAccessibleEvent shown(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    QTimer::singleShot(NOTICE_MILLISECONDS, notice, [notice] {
        QAccessibleEvent hidden(notice, QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&hidden);
        notice->deleteLater();
    });
}

} // namespace Quillon

#include "accessibility.moc"
