#include "engine/ui/focus.h"

#include "engine/core/clock.h"
#include "engine/core/per_run.h"
#include "engine/frame_steps.h"
#include "engine/input/screen_reader.h"
#include "engine/quick/accessibility.h"
#include "engine/quick/host.h"
#include "engine/scene/placement.h"
#include "engine/ui/widgets.h"

#include <algorithm>
#include <array>
#include <ranges>

namespace Quillon {
namespace {

constexpr qreal LEAST_OPACITY = 0.01;
/// Room left around the focus ring when scrolling to it, in canvas units.
constexpr qreal REVEAL_MARGIN = 50;
/// How much more a step aside counts than a step ahead, when the arrow keys look for the nearest control.
constexpr qreal ASIDE_WEIGHT = 4;
constexpr qreal OFF_CENTRE_WEIGHT = 0.1;

PerRun<Focus> s_Focus;

/// Where an element is read: the orders of the groups around it that have one, outermost first, then its own. An
/// element in no such group is read as if in a group of order 0. Compared as words are, so a group's order places
/// all it holds, and the groups within it keep their places inside it.
class ReadingPlace {
public:
    /// Deeper groups count as the deepest one does.
    static constexpr int MOST_GROUPS = 6;

    void EnterGroup(int pOrder) {
        if (_groups == 0)
            _orders[0] = pOrder;
        else if (_groups < MOST_GROUPS)
            _orders[_groups] = pOrder;
        _groups = std::min(_groups + 1, MOST_GROUPS);
    }

    ReadingPlace Of(int pOwnOrder) const {
        ReadingPlace place = *this;
        place._orders[std::max(_groups, 1)] = pOwnOrder;
        return place;
    }

    friend bool operator<(const ReadingPlace& pOne, const ReadingPlace& pOther) {
        return std::lexicographical_compare(pOne._orders.begin(), pOne._orders.begin() + pOne.Length(),
                                            pOther._orders.begin(), pOther._orders.begin() + pOther.Length());
    }

private:
    int Length() const { return std::max(_groups, 1) + 1; }

    std::array<int, MOST_GROUPS + 1> _orders{};
    int _groups = 0;
};

struct Found {
    ElementItem* element;
    ReadingPlace place;
};

struct Context {
    QRectF visibleArea;
    ReadingPlace place;
    bool scrolls = false;
    bool inControl = false;
};

bool Scrolls(const QQuickItem& pItem) {
    return pItem.inherits("QQuickFlickable");
}

/// It has slid out of an item that follows the focus, and may lie under other controls.
bool HasSlidAway(const ElementItem& pElement) {
    for (const QQuickItem* view = pElement.parentItem(); view; view = view->parentItem())
        if (view->property("followsFocus").toBool())
            return !view->contains(view->mapFromScene(pElement.SceneRect().center()));
    return false;
}

void Collect(QQuickItem& pItem, Context pContext, std::vector<Found>& pFound) {
    if (!pItem.isVisible() || pItem.opacity() < LEAST_OPACITY)
        return;
    ElementItem* element = ElementItem::Of(pItem);
    if (element && &element->Subject() == &pItem) {
        const auto role = element->GetRole();
        if (role == ElementItem::Group && !element->readable)
            return;
        if (role == ElementItem::Group && element->order != 0)
            pContext.place.EnterGroup(element->order);
        // A group with a name is read as one label, in place of the labels it holds.
        const bool speaks =
            role == ElementItem::Label || (role == ElementItem::Group && !element->spokenName.isEmpty());
        const bool listed = element->IsControl() || (speaks && !pContext.inControl && !element->Name().isEmpty());
        if (listed && element->readable &&
            (pContext.scrolls || pContext.visibleArea.contains(element->SceneRect().center())))
            pFound.push_back({element, pContext.place.Of(element->order)});
        pContext.inControl |= element->IsControl() || speaks;
    }
    if (pItem.clip() && !pContext.scrolls) {
        pContext.visibleArea &= pItem.mapRectToScene(pItem.boundingRect());
        // A clipping item that slides to the focus by its own means says so with this property.
        const bool followsFocus = Scrolls(pItem) || pItem.property("followsFocus").toBool();
        pContext.scrolls = followsFocus && !pContext.visibleArea.isEmpty();
    }
    for (QQuickItem* child : pItem.childItems())
        Collect(*child, pContext, pFound);
}

/// How far a control lies from another in an arrow's direction, or none if it does not lie that way.
std::optional<qreal> Distance(QRectF pFrom, QRectF pTo, KeyCode pArrow) {
    // Turned so that the arrow points right.
    const int turn = pArrow == KeyCode::RightArrow  ? 0
                     : pArrow == KeyCode::UpArrow   ? 90
                     : pArrow == KeyCode::LeftArrow ? 180
                                                    : 270;
    pFrom = QTransform().rotate(turn).mapRect(pFrom);
    pTo = QTransform().rotate(turn).mapRect(pTo);
    if (pTo.center().x() <= pFrom.center().x() + 1 || pTo.right() <= pFrom.right() + 1 ||
        pTo.left() <= pFrom.left() + 1)
        return std::nullopt;
    const qreal ahead = std::max(0.0, pTo.left() - pFrom.right());
    const qreal aside = std::max({0.0, pTo.top() - pFrom.bottom(), pFrom.top() - pTo.bottom()});
    return ahead + aside * ASIDE_WEIGHT + QLineF(pFrom.center(), pTo.center()).length() * OFF_CENTRE_WEIGHT;
}

ElementItem* ExplicitTarget(const ElementItem& pFrom, KeyCode pArrow, bool& pIsExplicit) {
    const SceneObject* object = UiPlacement::Around(&pFrom);
    const auto* control = object ? object->GetComponent<Selectable>() : nullptr;
    const Navigation way = control && &control->Element() == &pFrom ? control->GetNavigation() : Navigation();
    pIsExplicit = way.mode == Navigation::Mode::Explicit;
    const auto& target = pArrow == KeyCode::UpArrow     ? way.up
                         : pArrow == KeyCode::DownArrow ? way.down
                         : pArrow == KeyCode::LeftArrow ? way.left
                                                        : way.right;
    return target ? &target->Element() : nullptr;
}

qreal ScrolledToShow(qreal pScroll, qreal pWindow, qreal pContent, qreal pStart, qreal pEnd) {
    const qreal wanted = std::min(std::max(pScroll, pEnd + REVEAL_MARGIN - pWindow), pStart - REVEAL_MARGIN);
    return std::clamp(wanted, 0.0, std::max(0.0, pContent - pWindow));
}

} // namespace

Focus& Focus::Get() {
    return s_Focus;
}

bool Focus::IsFadedOut(const QQuickItem& pItem) {
    return pItem.opacity() < LEAST_OPACITY || (pItem.parentItem() && IsFadedOut(*pItem.parentItem()));
}

void Focus::Reveal(const QQuickItem& pItem) {
    for (QQuickItem* view = pItem.parentItem(); view; view = view->parentItem()) {
        if (!Scrolls(*view))
            continue;
        Host::Polish(*view);
        const auto number = [view](const char* pName) { return view->property(pName).toReal(); };
        const QRectF area =
            pItem.mapRectToItem(view->property("contentItem").value<QQuickItem*>(), pItem.boundingRect());
        view->setProperty("contentX", ScrolledToShow(number("contentX"), view->width(), number("contentWidth"),
                                                     area.left(), area.right()));
        view->setProperty("contentY", ScrolledToShow(number("contentY"), view->height(), number("contentHeight"),
                                                     area.top(), area.bottom()));
    }
}

void Focus::Select(ElementItem* pElement) {
    const QPointer<ElementItem> previous = std::exchange(_current, pElement);
    if (previous == pElement)
        return;
    if (previous && pElement && !IsInFront(*previous))
        _displaced.append(previous);
    if (pElement && pElement->GetRole() == ElementItem::Field)
        pElement->Subject().forceActiveFocus();
    else if (previous && previous->GetRole() == ElementItem::Field)
        previous->Subject().setFocus(false);

    for (const QPointer<ElementItem>& element : {previous, QPointer(pElement)}) {
        if (element) {
            Q_EMIT element->highlightedChanged();
            Q_EMIT element->selectedChanged();
        }
    }
    if (pElement && _current == pElement) {
        // The keyboard's first highlight leaves the scroll views where they are; each change after it scrolls to the
        // focus. A screen reader's focus is always scrolled to.
        if (pElement->IsHighlighted() && (previous || ScreenReader::IsEnabled()))
            Reveal(pElement->Subject());
        Accessibility::NoteFocus(*pElement);
    }
}

ElementItem* Focus::FrontGroup() const {
    for (const auto& group : _modals | std::views::reverse)
        if (group)
            return group;
    return nullptr;
}

bool Focus::IsInFront(const ElementItem& pElement) const {
    const ElementItem* group = FrontGroup();
    return !group || group->Subject().isAncestorOf(&pElement) ||
           (group->barInReach && _screen && !_screen->isAncestorOf(&pElement));
}

std::vector<ElementItem*> Focus::Readable() const {
    const ElementItem* group = FrontGroup();
    std::vector<Found> found;
    const bool whole = !group || group->barInReach;
    Collect(whole ? Host::Get().Canvas() : group->Subject(), {QRectF(QPointF(), Host::Get().GetWindow().size())},
            found);
    if (group && group->barInReach)
        std::erase_if(found, [this](const Found& pFound) { return !IsInFront(*pFound.element); });
    std::ranges::stable_sort(found, [](const Found& pOne, const Found& pOther) { return pOne.place < pOther.place; });
    const auto elements = found | std::views::transform(&Found::element);
    return {elements.begin(), elements.end()};
}

std::vector<ElementItem*> Focus::Stops() const {
    auto stops = Readable();
    std::erase_if(stops, [labels = ScreenReader::IsActive()](const ElementItem* pElement) {
        return !pElement->IsUsable() || (!labels && !pElement->IsControl());
    });
    return stops;
}

void Focus::EnterKeyboardMode() {
    if (std::exchange(_keyboardMode, true))
        return;
    if (_current)
        Q_EMIT _current->highlightedChanged();
    OnKeyboardModeEntered();
}

void Focus::GiveKeysToPlay(const Owner& pOwner) {
    TakeKeysBack(pOwner);
    _players.push_back(pOwner.Life());
}

void Focus::TakeKeysBack(const Owner& pOwner) {
    std::erase_if(_players, [&](const Lifetime& pLife) { return !pLife.IsAlive() || pLife == pOwner.Life(); });
}

bool Focus::IsPlaying() const {
    return std::ranges::any_of(_players, &Lifetime::IsAlive);
}

bool Focus::IsTyping(KeyCode pKey) const {
    if (pKey == KeyCode::Escape || pKey == KeyCode::Tab)
        return false;
    // Up and Down stay in the field too: only Tab leaves it.
    if (_current && _current->GetRole() == ElementItem::Field)
        return _current->IsUsable();
    for (const QQuickItem* item = Host::Get().GetWindow().activeFocusItem(); item; item = item->parentItem())
        if (item->property("takesKeys").toBool())
            return true;
    return false;
}

void Focus::EndTyping() {
    if (_current && _current->GetRole() == ElementItem::Field)
        Select(nullptr);
}

bool Focus::HandleKey(KeyCode pKey, bool pBackward, bool pRepeated) {
    if (pKey == KeyCode::Escape) {
        ElementItem* group = FrontGroup();
        if (!group || !group->cancellable)
            return false;
        Q_EMIT group->cancelled();
        return true;
    }
    // The game has them whatever has the focus, which stays where it is and is not even shown.
    if (IsPlaying() && Input::IsPlayKey(pKey))
        return false;
    // The first key only shows where the focus is. With a screen reader the keys move its focus, which is drawn
    // already, and the screens keep the variants made for it rather than those for a keyboard.
    const bool shown = _current && _current->IsHighlighted();
    if (!ScreenReader::IsEnabled())
        EnterKeyboardMode();
    Host::Polish(Host::Get().Canvas());
    if (!shown)
        Keep();
    if (!shown && _current && _current->GetRole() != ElementItem::Field)
        return false;

    if (pKey == KeyCode::Tab)
        Tab(pBackward);
    else if (pKey == KeyCode::Home || pKey == KeyCode::End)
        return JumpInList(pKey == KeyCode::End);
    else if (pKey == KeyCode::Return || pKey == KeyCode::Space)
        return _current && !pRepeated && _current->Activate();
    else if (pKey >= KeyCode::UpArrow && pKey <= KeyCode::LeftArrow && _current)
        Move(pKey);
    return false;
}

void Focus::Tab(bool pBackward) {
    const QPointer<ElementItem> from = _current;
    for (int tries = 0; tries < 2; ++tries) {
        auto stops = Stops();
        if (stops.empty())
            return;
        if (pBackward)
            std::ranges::reverse(stops);
        const auto own = std::ranges::find(stops, from.data());
        Select(own == stops.end() || own + 1 == stops.end() ? stops.front() : own[1]);
        // A field that is left may change the screen as its text is checked, and take away the stop that the key
        // went to: the focus goes on from the field all the same, never back to the top.
        if (!from || from->GetRole() != ElementItem::Field ||
            (_current && _current->isVisible() && _current->IsUsable()))
            return;
    }
}

bool Focus::JumpInList(bool pToEnd) {
    const ElementItem* group = FrontGroup();
    if (!group || group->GetRole() != ElementItem::List)
        return false;
    auto stops = Stops();
    std::erase_if(stops, [](const ElementItem* pStop) { return !pStop->IsControl(); });
    if (!stops.empty())
        Select(pToEnd ? stops.back() : stops.front());
    return !stops.empty();
}

void Focus::Move(KeyCode pArrow) {
    const bool vertical = pArrow == KeyCode::UpArrow || pArrow == KeyCode::DownArrow;
    if (_current->GetRole() == ElementItem::Slider && _current->vertical == vertical) {
        if (_current->IsUsable())
            Q_EMIT _current->stepped(pArrow == KeyCode::UpArrow || pArrow == KeyCode::RightArrow ? 1 : -1);
        return;
    }
    bool isExplicit = false;
    ElementItem* best = ExplicitTarget(*_current, pArrow, isExplicit);
    if (isExplicit && (!best || (best->IsUsable() && IsInFront(*best)))) {
        Select(best ? best : _current.data());
        return;
    }
    best = _current;
    qreal least = std::numeric_limits<qreal>::max();
    for (ElementItem* stop : Stops()) {
        const auto distance = Distance(_current->SceneRect(), stop->SceneRect(), pArrow);
        if (stop->IsControl() && distance && *distance < least && !HasSlidAway(*stop)) {
            least = *distance;
            best = stop;
        }
    }
    Select(best);
}

void Focus::EnterScreen(QQuickItem& pRoot) {
    _screen = &pRoot;
    _frontArrival = Time::SinceStart();
    _displaced.clear();
    const ElementItem* group = FrontGroup();
    if (_current && !pRoot.isAncestorOf(_current) && !(group && group->Subject().isAncestorOf(_current)))
        Select(nullptr);
}

void Focus::NoteModal(ElementItem& pGroup, bool pActive) {
    _modals.removeIf([&](const auto& pEntry) { return !pEntry || pEntry == &pGroup; });
    if (pActive) {
        _modals.append(&pGroup);
        _frontArrival = Time::SinceStart();
    }
}

void Focus::NoteHidden(const ElementItem& pElement) {
    _displaced.removeIf([&](const auto& pEntry) { return !pEntry || pEntry == &pElement; });
}

void Focus::SelectDefault() {
    auto stops = Stops();
    for (qsizetype i = _displaced.size() - 1; i >= 0; --i)
        if (std::ranges::count(stops, _displaced[i].data()) > 0)
            return Select(_displaced.takeAt(i));
    // The screen's own controls come before those around it, such as a bar that stays from screen to screen.
    if (_screen && !FrontGroup() &&
        std::ranges::any_of(stops, [&](const ElementItem* pStop) { return _screen->isAncestorOf(pStop); }))
        std::erase_if(stops, [&](const ElementItem* pStop) { return !_screen->isAncestorOf(pStop); });
    // A group that leaves the bar in reach is where the focus starts, once what it holds can be used.
    if (const ElementItem* group = FrontGroup(); group && group->barInReach)
        std::erase_if(stops, [&](const ElementItem* pStop) { return !group->Subject().isAncestorOf(pStop); });
    // A screen reader starts at the top of a screen, so that the heading and the question are heard before the
    // answers, but after what the app has just said itself. A popup is read whole as a dialog as the focus comes into
    // it, so the focus goes on to its main button.
    const bool fromTop = ScreenReader::IsActive() && !FrontGroup();
    auto first = std::ranges::find_if(stops, [&](const ElementItem* pStop) {
        if (fromTop)
            return pStop->autoSelect && (pStop->IsControl() || !ScreenReader::HasJustSaid(pStop->Name().toStdString()));
        return pStop->preferred;
    });
    if (first == stops.end() && !fromTop)
        first = std::ranges::find_if(stops,
                                     [](const ElementItem* pStop) { return pStop->IsControl() && pStop->autoSelect; });
    if (first == stops.end())
        first = std::ranges::find(stops, true, &ElementItem::autoSelect);
    if (first != stops.end())
        Select(*first);
}

void Focus::Keep() {
    if (_current && _current->isVisible() && !IsInFront(*_current)) {
        _displaced.append(_current);
        Select(nullptr);
    }
    if (_current && (!_current->isVisible() || !_current->interactable))
        Select(nullptr);
    if (!_current && (_keyboardMode || ScreenReader::IsActive()))
        SelectDefault();
}

void FrameSteps::KeepSelection() {
    s_Focus->Keep();
}

SceneObject* Selection::Current() {
    return UiPlacement::Around(s_Focus->Current());
}

void Selection::Clear() {
    s_Focus->Select(nullptr);
}

bool Selection::KeyboardMode() {
    return s_Focus->KeyboardMode();
}

void Selection::EnterKeyboardMode() {
    s_Focus->EnterKeyboardMode();
}

Event<>& Selection::OnKeyboardModeEntered() {
    return s_Focus->OnKeyboardModeEntered;
}

void Selection::GiveKeysToPlay(const Owner& pOwner) {
    s_Focus->GiveKeysToPlay(pOwner);
}

void Selection::TakeKeysBack(const Owner& pOwner) {
    s_Focus->TakeKeysBack(pOwner);
}

} // namespace Quillon
