#pragma once

#include "engine/io/asset_bundle.h"
#include "engine/scene/component.h"

namespace Quillon {

class ElementItem;

/// Any item with looks to switch: the kit's Picture, Bar and Ring, or a plain Rectangle for its colour.
class Image : public Component {
public:
    Sprite GetSprite() const;
    void SetSprite(const Sprite& pSprite);
    /// A Picture is multiplied by its colour; pictograms of the "icon:" kind are white.
    Color GetColor() const;
    void SetColor(Color pColor);
    float FillAmount() const;
    void SetFillAmount(float pAmount);
    /// 0 fills from the left or the bottom, 1 from the right or the top.
    void SetFillOrigin(int pOrigin);
    float Alpha() const { return Object().Alpha(); }
    void SetAlpha(float pAlpha) { Object().SetAlpha(pAlpha); }
};

/// Something that the screen reader can read. Any item that is given a spoken name is read as one label.
class Accessible : public Component {
public:
    /// What is spoken for it. When empty, the text it shows.
    std::string SpokenName() const;
    void SetSpokenName(std::string_view pName);
    /// Read after the name, for what the name leaves out.
    void SetSpokenDescription(std::string_view pDescription);
    /// Lower comes first. Equal orders (0 unless set) are read in the order of the template.
    void SetReadingOrder(int pOrder);
    /// Takes it out of the reading order, or puts it back.
    void SetReadable(bool pReadable);

    // For the engine.
    ElementItem& Element() const;

protected:
    void OnCreated() override;

private:
    ElementItem* _element = nullptr;
};

/// The kit's Label. Its text is plain unless the template asks for rich text.
class Label : public Accessible {
public:
    std::string GetText() const;
    void SetText(std::string_view pText);

    /// A link of a rich text was pressed; the argument is its href.
    Event<const std::string&> OnLinkClicked;

protected:
    void OnCreated() override;
};

class Selectable;

/// Where the arrow keys lead from a control: to the nearest one in that direction, or exactly to these four.
struct Navigation {
    enum class Mode { Automatic, Explicit };

    Mode mode = Mode::Automatic;
    Handle<Selectable> up = {}, down = {}, left = {}, right = {};
};

/// Any control of the kit, or a TouchArea. Pointer positions are in canvas units from its centre, y up.
class Selectable : public Accessible {
public:
    /// A control that is not interactable is greyed out and passed over.
    bool Interactable() const;
    void SetInteractable(bool pInteractable);
    /// Gives it the keyboard's and the screen reader's focus.
    void Select();
    bool IsSelected() const;

    Navigation GetNavigation() const { return _navigation; }
    void SetNavigation(Navigation pNavigation) { _navigation = std::move(pNavigation); }

    Event<> OnSelect;
    Event<Vec2> OnPointerDown;
    Event<Vec2> OnPointerUp;

protected:
    void OnCreated() override;

private:
    Navigation _navigation;
};

/// The kit's Pressable and everything made from it: Button, RoundButton, Card, Toggle.
class Button : public Selectable {
public:
    std::string GetText() const;
    void SetText(std::string_view pText);
    /// The width that its text needs.
    float PreferredTextWidth() const;
    /// The chosen look, which the screen reader also tells. A press never changes it by itself.
    bool IsChecked() const;
    void SetChecked(bool pChecked);

    /// Pressed by pointer, keyboard or screen reader.
    Event<> OnClick;

protected:
    void OnCreated() override;
};

// The setters of the value controls raise no event: only the user's changes do.

class InputField : public Selectable {
public:
    std::string GetText() const;
    void SetText(std::string_view pText);
    /// Puts the whole text on the clipboard.
    void CopyAll();
    /// Shows the error look, with the message beneath the field, until the user types or ClearError is called.
    void ShowError(std::string_view pMessage = {});
    void ClearError();
    bool HasError() const;

    Event<const std::string&> OnValueChanged;
    /// Return was pressed or the focus left.
    Event<const std::string&> OnEndEdit;
    /// Return was pressed.
    Event<> OnSubmit;

protected:
    void OnCreated() override;
};

class Dropdown : public Selectable {
public:
    std::vector<std::string> Options() const;
    void SetOptions(const std::vector<std::string>& pOptions);
    int Value() const;
    void SetValue(int pIndex);
    bool IsOpen() const;

    Event<int> OnValueChanged;
    Event<> OnOpened;

protected:
    void OnCreated() override;
};

/// The kit's Slider, or any control with the role Element.Slider: arrow keys step its value.
class Slider : public Selectable {
public:
    /// A step of 0 leaves the value free.
    void SetRange(float pMin, float pMax, float pStep = 0);
    float Value() const;
    void SetValue(float pValue);

    Event<float> OnValueChanged;

protected:
    void OnCreated() override;
};

/// The kit's ScrollView. It follows the keyboard's and the screen reader's focus by itself.
class ScrollView : public Component {
public:
    /// In canvas units from the start of the content: right and down.
    Vec2 ScrollPosition() const;
    void SetScrollPosition(Vec2 pPosition);
    Vec2 MaxScrollPosition() const;
    /// Scrolls just far enough to show the object.
    void Reveal(const ObjectRef& pObject);
};

/// The one focus that the keyboard and the screen reader share. Tab walks the reading order, the arrow keys follow
/// each control's Navigation, and Return or Space presses.
namespace Selection {

/// The selected object, or the nearest one around an unnamed control.
SceneObject* Current();
void Clear();

/// From the first key press on, the focus ring shows and a control in the front-most context is kept selected.
bool KeyboardMode();
void EnterKeyboardMode();
Event<>& OnKeyboardModeEntered();

/// While a game is in play its keys are its own: the arrows and Space neither move the focus nor press a control, and
/// reach the game through Input alone, until TakeKeysBack or until the owner ends. Tab and Return still work, and
/// Escape still closes what is in front or else reaches the game, which pauses.
void GiveKeysToPlay(const Owner& pOwner);
void TakeKeysBack(const Owner& pOwner);

} // namespace Selection
} // namespace Quillon
