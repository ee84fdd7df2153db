/*
 * Fills a thumbnail from its tray item and animates it as it is chosen or let go. The locked and
 * new flags drive both the look and the spoken description, so Describe must run after either
 * changes.
 */
#include "avatar/room/selectors.h"

namespace Quillon::Kinetra {
namespace {

constexpr float ANIMATION_TIME = 0.5f;
constexpr float OBJECT_UP_POSITION = 102;
constexpr float OBJECT_UP_SCALE = 1.2f;
constexpr float BG_UP_POSITION = -326;
constexpr float BG_DOWN_POSITION = -574;

} // namespace

void GenericPageComponent::SetItem(const TrayItem& pItem) {
    _id = pItem.id;
    _locked = !pItem.isOwned;
    _new = pItem.isNew;
    _picture->SetColor(pItem.isOwned ? Color{} : LOCK_COLOR);
    _button->SetSpokenName(pItem.callout);
    Describe();
}

// The lock and the new mark are pictures, so the screen reader hears them here.
void GenericPageComponent::Describe() {
    _button->SetSpokenDescription(_locked ? "Locked" : _new ? "New" : "");
}

void GenericPageComponent::Selected(bool pSelected) {
    if (pSelected == _isSelected || _locked)
        return;
    // A thumbnail that is not raised cannot be lowered, so the new mark goes the first time it is
    // selected.
    _isSelected = pSelected;
    _new = false;
    Describe();
    _button->SetChecked(pSelected);

    _motion.Reset();
    const TweenFactory tweens(_motion);
    tweens.Offset(_holder, Axis::Y, pSelected ? OBJECT_UP_POSITION : 0, ANIMATION_TIME).Ease(Ease::InOutBack);
    tweens.Scale(_holder, pSelected ? OBJECT_UP_SCALE : 1, ANIMATION_TIME);
    // The pillar rises by the distance between its two positions, -326 - (-574) = 248, and returns
    // to offset 0.
    tweens.Offset(_background, Axis::Y, pSelected ? BG_UP_POSITION - BG_DOWN_POSITION : 0, ANIMATION_TIME)
        .Ease(Ease::InOutSine);
}

} // namespace Quillon::Kinetra
