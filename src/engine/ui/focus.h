#pragma once

#include "engine/input/input.h"
#include "engine/quick/element_item.h"

namespace Quillon {

/// Which element has the focus, and where the keys take it.
class Focus {
public:
    static Focus& Get();
    static bool IsFadedOut(const QQuickItem& pItem);
    /// Scrolls every scroll view around an item until it shows.
    static void Reveal(const QQuickItem& pItem);

    ElementItem* Current() const { return _current; }
    void Select(ElementItem* pElement);
    /// The labels and controls that are on screen and not under anything modal, in reading order.
    std::vector<ElementItem*> Readable() const;
    bool IsInFront(const ElementItem& pElement) const;

    bool KeyboardMode() const { return _keyboardMode; }
    void EnterKeyboardMode();
    Event<> OnKeyboardModeEntered;

    void GiveKeysToPlay(const Owner& pOwner);
    void TakeKeysBack(const Owner& pOwner);
    /// A game in play has the arrows and Space.
    bool IsPlaying() const;

    /// Whether a key is for the field being edited, or for a web page: an item with the property takesKeys.
    bool IsTyping(KeyCode pKey) const;
    void EndTyping();
    /// True if the key is used up.
    bool HandleKey(KeyCode pKey, bool pBackward, bool pRepeated);

    /// A screen has come into use: nothing of the screen before keeps the focus, which goes into this one.
    void EnterScreen(QQuickItem& pRoot);
    QQuickItem* Screen() const { return _screen; }
    /// The modal group that is in front, if any.
    ElementItem* FrontGroup() const;
    /// When the screen in use or the modal group in front came, on the app's clock.
    double FrontArrival() const { return _frontArrival; }

    void NoteModal(ElementItem& pGroup, bool pActive);
    void NoteHidden(const ElementItem& pElement);
    /// Once a frame: keeps the focus on something that can be used.
    void Keep();

private:
    /// What the keys can reach: controls, and labels too for a screen reader.
    std::vector<ElementItem*> Stops() const;
    void SelectDefault();
    void Tab(bool pBackward);
    /// Home and End in an open list: to its first or its last entry.
    bool JumpInList(bool pToEnd);
    void Move(KeyCode pArrow);

    QPointer<ElementItem> _current;
    QList<QPointer<ElementItem>> _modals;
    /// What had the focus when something modal came in front, to get it back afterwards.
    QList<QPointer<ElementItem>> _displaced;
    QPointer<QQuickItem> _screen;
    bool _keyboardMode = false;
    std::vector<Lifetime> _players;
    double _frontArrival = 0;
};

} // namespace Quillon
