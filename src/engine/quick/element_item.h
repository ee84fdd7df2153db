#pragma once

#include <QQuickItem>

namespace Quillon {

/// The part of a kit widget that the pointer, the keyboard and the screen reader deal with. A button is an element
/// itself; a label, a field or a group has one as a child that speaks for it.
class ElementItem : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(Element)
    Q_PROPERTY(Role role READ GetRole WRITE SetRole NOTIFY changed)
    /// When empty, the texts of the labels within are spoken.
    Q_PROPERTY(QString spokenName MEMBER spokenName NOTIFY spokenChanged)
    /// What a label, a field, a dropdown or a slider holds.
    Q_PROPERTY(QString spokenValue MEMBER spokenValue NOTIFY spokenChanged)
    /// Read after the name and the role, for what the name leaves out.
    Q_PROPERTY(QString spokenDescription MEMBER spokenDescription NOTIFY spokenChanged)
    Q_PROPERTY(bool secret MEMBER secret NOTIFY changed)
    Q_PROPERTY(bool checked MEMBER checked NOTIFY checkedChanged)
    /// A button that can be chosen or ticked, which a screen reader reads as a check box; a Toggle and a Choice are.
    Q_PROPERTY(bool checkable MEMBER checkable NOTIFY changed)
    /// A field whose text was refused: its message is its description.
    Q_PROPERTY(bool invalid MEMBER invalid NOTIFY changed)
    Q_PROPERTY(bool interactable MEMBER interactable NOTIFY interactableChanged)
    Q_PROPERTY(bool readable MEMBER readable NOTIFY changed)
    /// Lower is read first; a group's order goes before the orders of what it holds.
    Q_PROPERTY(int order MEMBER order NOTIFY changed)
    /// Whether it may get the focus without being tabbed to. Off for a control that is on screen during play.
    Q_PROPERTY(bool autoSelect MEMBER autoSelect NOTIFY changed)
    /// The control that the keyboard starts on.
    Q_PROPERTY(bool preferred MEMBER preferred NOTIFY changed)
    /// A slider that the up and down keys step, instead of left and right.
    Q_PROPERTY(bool vertical MEMBER vertical NOTIFY changed)
    Q_PROPERTY(bool modal READ IsModal WRITE SetModal NOTIFY changed)
    /// A modal group that takes the Escape key for itself, as cancelled.
    Q_PROPERTY(bool cancellable MEMBER cancellable NOTIFY changed)
    /// A modal group that leaves in reach what stands around the screen in use, such as the top bar: a panel of the
    /// screen, read as a dialog, that the bar's Back can still leave.
    Q_PROPERTY(bool barInReach MEMBER barInReach NOTIFY changed)
    Q_PROPERTY(bool down READ IsDown NOTIFY downChanged)
    Q_PROPERTY(bool selected READ IsSelected NOTIFY selectedChanged)
    /// Selected, and a keyboard or screen reader is in use: the focus ring shows.
    Q_PROPERTY(bool highlighted READ IsHighlighted NOTIFY highlightedChanged)

public:
    /// An Area only takes the pointer.
    /// A List is a group whose controls are its entries, such as a dropdown's open list, named by its spokenName.
    /// A Chart is read as its name, and the keyboard can rest on it to bring it into view, but it presses nothing.
    enum Role { Area, Label, Group, Button, Toggle, Choice, Field, Dropdown, Slider, List, Chart };
    Q_ENUM(Role)

    explicit ElementItem(QQuickItem* pParent = nullptr);

    /// The element that an item is or has, or null.
    static ElementItem* Of(QQuickItem& pItem);
    /// The item's group, made if need be.
    static ElementItem& GroupOf(QQuickItem& pItem);

    Role GetRole() const { return _role; }
    void SetRole(Role pRole);
    bool IsModal() const { return _modal; }
    void SetModal(bool pModal);
    bool IsDown() const { return _held && _inside; }
    bool IsSelected() const;
    bool IsHighlighted() const;

    bool IsControl() const { return _role >= Button && _role != List; }
    /// The item that it speaks for.
    QQuickItem& Subject() const;
    QString Name() const;
    QRectF SceneRect() const;
    /// Interactable, and nothing around it has switched interaction off.
    bool IsUsable() const;

    Q_INVOKABLE void select();
    /// Presses it as the keyboard does. False if it cannot be pressed now.
    bool Activate();

    QString spokenName, spokenValue, spokenDescription;
    int order = 0;
    bool secret = false, checked = false, checkable = false, invalid = false, interactable = true, readable = true;
    bool autoSelect = true;
    bool preferred = false, vertical = false, cancellable = false, barInReach = false;

Q_SIGNALS:
    void changed();
    void spokenChanged();
    void checkedChanged();
    void interactableChanged();
    void downChanged();
    void selectedChanged();
    void highlightedChanged();

    void clicked();
    void pointerPressed(QPointF position);
    void pointerMoved(QPointF position);
    void pointerReleased(QPointF position);
    /// An arrow key asks a slider for the next (1) or the previous (-1) value.
    void stepped(int direction);
    void cancelled();
    /// A field's caret has moved.
    void caretMoved();

    // The kit's widgets raise these for the user's own changes.
    void edited();
    void editingFinished();
    void submitted();
    void opened();
    void linkActivated(const QString& link);

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseUngrabEvent() override;
    void itemChange(ItemChange pChange, const ItemChangeData& pData) override;

private:
    bool IsAttached() const { return _role == Label || _role == Group || _role == List || _role == Field; }
    void SetPressed(bool pHeld, bool pInside);

    Role _role = Area;
    bool _modal = false, _held = false, _inside = false;
    QPointF _lastPosition;
};

} // namespace Quillon
