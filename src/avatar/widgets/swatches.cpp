/*
 * Runs a panel of colour swatches. A press on a swatch raises ComponentSelected, the panel passes
 * its colour to Pick, and Pick moves the mark and reports the colour through OnPicked. Swatches
 * are found by colour and not by position, so Setup has to come first to give them the colours
 * that are compared. Open and Close share one motion scope, which each resets before it starts its
 * own tween.
 */
#include "avatar/widgets/swatches.h"

#include "engine/core/text.h"
#include "engine/input/screen_reader.h"
#include "frame/bus/mediator.h"
#include "frame/constants.h"

namespace Quillon::Kinetra {
namespace {

constexpr float CHOSEN_SCALE = 1.3f;
constexpr float CHOSEN_SECONDS = 0.2f;
constexpr float PANEL_SECONDS = 0.5f;

} // namespace

void ComponentColourChange::OnCreated() {
    _button->OnClick.Add(*this, [this] {
        if (IsEnabled())
            ComponentSelected(*this);
    });
}

void ComponentColourChange::SetupIcon(Color pColour) {
    _assignedColour = pColour;
    _swatchIcon->SetColor(pColour);
}

void ComponentColourChange::SetChosen(bool pChosen) {
    _button->SetChecked(pChosen);
    // A growth still running would go on changing the scale after the reset to 1 below.
    _growth.Kill();
    _swatchIcon->Object().SetLocalScale(1);
    if (pChosen)
        _growth = Tweens().Scale(_swatchIcon, CHOSEN_SCALE, CHOSEN_SECONDS).Ease(Ease::OutElastic);
}

void SwatchPanel::OnCreated() {
    for (const auto& swatch : _swatches)
        swatch->ComponentSelected.Add(*this, [this](ComponentColourChange& pSwatch) { Pick(pSwatch.GetColor()); });
}

// More colours than swatches make at() throw; with fewer, the swatches left over keep the colour
// they had.
void SwatchPanel::Setup(std::span<const Color> pColours) {
    for (size_t i = 0; i < pColours.size(); ++i)
        _swatches.at(i)->SetupIcon(pColours[i]);
    _motion.Reset();
    SetSwatchesEnabled(false);
    Object().SetLocalScale(0);
    SetActive(false);
}

Tween SwatchPanel::Open(float pDelay) {
    _motion.Reset();
    Mark(nullptr);
    SetSwatchesEnabled(true);
    SetActive(true);
    return TweenFactory(_motion).Scale(*this, 1, PANEL_SECONDS).Delay(pDelay).Ease(Ease::OutBack);
}

Tween SwatchPanel::Close() {
    _motion.Reset();
    // Switched off before the shrinking starts, so that a press during it picks nothing. The panel
    // itself is put away only once the tween has ended.
    SetSwatchesEnabled(false);
    const TweenFactory tweens(_motion);
    return tweens.Sequence().Append(tweens.Scale(*this, 0, PANEL_SECONDS).Ease(Ease::InBack)).AppendCallback([this] {
        SetActive(false);
    });
}

void SwatchPanel::MarkChosen(Color pColour) {
    Mark(Find(pColour));
}

// Presses come through here too, so if two swatches had the same colour, the first would be marked
// for either.
void SwatchPanel::Pick(Color pColour) {
    const ComponentColourChange* swatch = Find(pColour);
    if (!swatch)
        return;
    Mediator::PlaySound("SelectFan");
    ScreenReader::Say(Text::Format(Constants::CALLOUT_BUTTON_SELECT, swatch->GetCallout()),
                      ScreenReader::Manner::Interrupt, ScreenReader::Voice::Passing);
    Mark(swatch);
    OnPicked(swatch->GetColor());
}

void SwatchPanel::SelectFirstAvailable() {
    const auto found = std::ranges::find_if(_swatches, [](const auto& pSwatch) { return pSwatch->IsEnabled(); });
    if (found != _swatches.end())
        (*found)->SelectButton();
}

ComponentColourChange* SwatchPanel::Find(Color pColour) const {
    const auto found =
        std::ranges::find(_swatches, pColour.ToHex(), [](const auto& pSwatch) { return pSwatch->GetColor().ToHex(); });
    return found == _swatches.end() ? nullptr : found->Get();
}

void SwatchPanel::Mark(const ComponentColourChange* pChosen) {
    for (const auto& swatch : _swatches)
        swatch->SetChosen(swatch.Get() == pChosen);
}

void SwatchPanel::SetSwatchesEnabled(bool pEnabled) {
    for (const auto& swatch : _swatches)
        swatch->SetEnabled(pEnabled);
}

} // namespace Quillon::Kinetra
