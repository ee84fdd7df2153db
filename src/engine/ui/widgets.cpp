/*
 * Gives C++ code typed access to items made in QML. Texts, values and colours are read from and
 * written to named properties of the item, so no second copy can go stale here. What the user does
 * travels the other way: Relay connects signals of the ElementItem to the widget's events. An
 * OnCreated override has to call its base class first, because Accessible::OnCreated finds the
 * element that Relay connects to.
 */
#include "engine/ui/widgets.h"

#include "engine/input/screen_reader.h"
#include "engine/quick/convert.h"
#include "engine/quick/host.h"
#include "engine/scene/placement.h"
#include "engine/ui/focus.h"

#include <QQmlProperty>

namespace Quillon {
namespace {

QQuickItem& ItemOf(const Component& pComponent) {
    return UiPlacement::Of(pComponent.Object()).Item();
}

template <class T>
T Read(const Component& pComponent, const char* pName) {
    return ReadProperty<T>(ItemOf(pComponent), pName);
}

template <class T>
void Write(const Component& pComponent, const char* pName, const T& pValue) {
    WriteProperty(ItemOf(pComponent), pName, pValue);
}

/// Calls back on a signal of a widget's element, for as long as the widget lives.
template <class... Args, class Callback>
void Relay(const Accessible& pWidget, void (ElementItem::*pSignal)(Args...), Callback pCallback) {
    // The element is the context object, so Qt drops the connection when it is destroyed. The
    // callbacks hold the widget's bare this pointer, so its life is checked at each signal in case
    // the widget went first.
    QObject::connect(&pWidget.Element(), pSignal, &pWidget.Element(),
                     [life = pWidget.Life(), pCallback](Args... pArgs) {
                         if (life.IsAlive())
                             Log::Guarded([&] { pCallback(pArgs...); });
                     });
}

} // namespace

Sprite Image::GetSprite() const {
    return Read<Sprite>(*this, "sprite");
}

void Image::SetSprite(const Sprite& pSprite) {
    Write(*this, "sprite", pSprite);
}

Color Image::GetColor() const {
    return Read<Color>(*this, "color");
}

void Image::SetColor(Color pColor) {
    Write(*this, "color", pColor);
}

float Image::FillAmount() const {
    return Read<float>(*this, "fillAmount");
}

void Image::SetFillAmount(float pAmount) {
    Write(*this, "fillAmount", Clamp01(pAmount));
}

void Image::SetFillOrigin(int pOrigin) {
    Write(*this, "fillOrigin", pOrigin);
}

// Any other item becomes a group, which is read as one label once it has a name.
void Accessible::OnCreated() {
    // Element dereferences the pointer kept here, so the methods that go through it may be called
    // only after this has run.
    _element = ElementItem::Of(ItemOf(*this));
    if (!_element)
        _element = &ElementItem::GroupOf(ItemOf(*this));
}

ElementItem& Accessible::Element() const {
    ItemOf(*this); // Throws once the template has gone.
    return *_element;
}

std::string Accessible::SpokenName() const {
    return Element().Name().toStdString();
}

void Accessible::SetSpokenName(std::string_view pName) {
    // Through the template's property, so that its own wording no longer applies.
    QQmlProperty::write(&Element(), "spokenName", QString::fromUtf8(pName));
}

void Accessible::SetSpokenDescription(std::string_view pDescription) {
    QQmlProperty::write(&Element(), "spokenDescription", QString::fromUtf8(pDescription));
}

void Accessible::SetReadingOrder(int pOrder) {
    Element().order = pOrder;
}

void Accessible::SetReadable(bool pReadable) {
    Element().readable = pReadable;
}

void Label::OnCreated() {
    Accessible::OnCreated();
    Relay(*this, &ElementItem::linkActivated, [this](const QString& pLink) { OnLinkClicked(pLink.toStdString()); });
}

std::string Label::GetText() const {
    return Read<std::string>(*this, "text");
}

void Label::SetText(std::string_view pText) {
    Write(*this, "text", pText);
}

void Selectable::OnCreated() {
    Accessible::OnCreated();
    if (!Element().IsControl() && Element().GetRole() != ElementItem::Area)
        Log::Error(fmt::format("the part '{}' is not a control", Object().Name()));

    // Turns a point measured from the item's top left corner, y down, into one from its centre, y
    // up. In an item of 100 by 40 the corner (100, 0) becomes (100, 0) + (-50, 20) = (50, 20). The
    // size is read afresh for each point, so resizing the item does no harm.
    const auto centred = [this](QPointF pPoint) {
        return Vec2{static_cast<float>(pPoint.x()), static_cast<float>(-pPoint.y())} +
               Vec2{-Object().Size().x, Object().Size().y} * 0.5f;
    };
    // The signal tells of a change but not of its direction, so the state is asked before OnSelect
    // is raised.
    Relay(*this, &ElementItem::selectedChanged, [this] {
        if (IsSelected())
            OnSelect();
    });
    Relay(*this, &ElementItem::pointerPressed, [this, centred](QPointF pPoint) { OnPointerDown(centred(pPoint)); });
    Relay(*this, &ElementItem::pointerReleased, [this, centred](QPointF pPoint) { OnPointerUp(centred(pPoint)); });
}

bool Selectable::Interactable() const {
    return Element().interactable;
}

void Selectable::SetInteractable(bool pInteractable) {
    WriteProperty(Element(), "interactable", pInteractable);
}

void Selectable::Select() {
    Element().select();
}

bool Selectable::IsSelected() const {
    return Element().IsSelected();
}

void Button::OnCreated() {
    Selectable::OnCreated();
    Relay(*this, &ElementItem::clicked, [this] { OnClick(); });
}

std::string Button::GetText() const {
    return Read<std::string>(*this, "text");
}

void Button::SetText(std::string_view pText) {
    Write(*this, "text", pText);
}

float Button::PreferredTextWidth() const {
    return Read<float>(*this, "textWidth");
}

bool Button::IsChecked() const {
    return Element().checked;
}

void Button::SetChecked(bool pChecked) {
    // What has a chosen look can be chosen.
    WriteProperty(Element(), "checkable", true);
    WriteProperty(Element(), "checked", pChecked);
}

void InputField::OnCreated() {
    Selectable::OnCreated();
    // The error goes first, so that a handler of OnValueChanged can check the new text and call
    // ShowError without having its error wiped at once.
    Relay(*this, &ElementItem::edited, [this] {
        ClearError();
        OnValueChanged(GetText());
    });
    Relay(*this, &ElementItem::editingFinished, [this] { OnEndEdit(GetText()); });
    Relay(*this, &ElementItem::submitted, [this] { OnSubmit(); });
}

std::string InputField::GetText() const {
    return Read<std::string>(*this, "text");
}

void InputField::SetText(std::string_view pText) {
    Write(*this, "text", pText);
}

// ClearError lowers only the flag and leaves the old text in place, so the new message is written
// before the error look is switched on.
void InputField::ShowError(std::string_view pMessage) {
    Write(*this, "errorText", pMessage);
    Write(*this, "error", true);
    ScreenReader::Say(pMessage, ScreenReader::Manner::Queue);
}

void InputField::CopyAll() {
    QMetaObject::invokeMethod(&ItemOf(*this), "selectAll");
    QMetaObject::invokeMethod(&ItemOf(*this), "copy");
}

void InputField::ClearError() {
    Write(*this, "error", false);
}

bool InputField::HasError() const {
    return Read<bool>(*this, "error");
}

void Dropdown::OnCreated() {
    Selectable::OnCreated();
    // The signal carries no value; the index is read back from the item when it arrives.
    Relay(*this, &ElementItem::edited, [this] { OnValueChanged(Value()); });
    Relay(*this, &ElementItem::opened, [this] { OnOpened(); });
}

std::vector<std::string> Dropdown::Options() const {
    return Read<std::vector<std::string>>(*this, "options");
}

void Dropdown::SetOptions(const std::vector<std::string>& pOptions) {
    Write(*this, "options", pOptions);
}

int Dropdown::Value() const {
    return Read<int>(*this, "value");
}

void Dropdown::SetValue(int pIndex) {
    Write(*this, "value", pIndex);
}

bool Dropdown::IsOpen() const {
    return Read<bool>(*this, "open");
}

void Slider::OnCreated() {
    Selectable::OnCreated();
    Relay(*this, &ElementItem::edited, [this] { OnValueChanged(Value()); });
}

void Slider::SetRange(float pMin, float pMax, float pStep) {
    Write(*this, "from", pMin);
    Write(*this, "to", pMax);
    Write(*this, "step", pStep);
}

float Slider::Value() const {
    return Read<float>(*this, "value");
}

void Slider::SetValue(float pValue) {
    Write(*this, "value", pValue);
}

Vec2 ScrollView::ScrollPosition() const {
    return {Read<float>(*this, "contentX"), Read<float>(*this, "contentY")};
}

void ScrollView::SetScrollPosition(Vec2 pPosition) {
    // The limits are worked out on each call, as content and view may have changed size since the
    // last. std::clamp needs an upper bound that is not below the lower one, which holds because
    // MaxScrollPosition stays at 0 or above.
    const Vec2 most = MaxScrollPosition();
    Write(*this, "contentX", std::clamp(pPosition.x, 0.f, most.x));
    Write(*this, "contentY", std::clamp(pPosition.y, 0.f, most.y));
}

Vec2 ScrollView::MaxScrollPosition() const {
    // Polishing comes before the sizes are read, so that layout work still waiting for the next
    // frame is counted.
    Host::Polish(ItemOf(*this));
    // Content of 300 by 900 in a view of 300 by 400 leaves (0, 500) to scroll. Content smaller
    // than the view would give a negative amount, which becomes 0.
    const Vec2 hidden = Vec2{Read<float>(*this, "contentWidth"), Read<float>(*this, "contentHeight")} - Object().Size();
    return {std::max(hidden.x, 0.f), std::max(hidden.y, 0.f)};
}

void ScrollView::Reveal(const ObjectRef& pObject) {
    // Nothing of this view is used: Focus::Reveal moves every scroll view around the object, so
    // with nested views the outer ones scroll as well.
    Focus::Reveal(UiPlacement::Of(*pObject).Item());
}

} // namespace Quillon
