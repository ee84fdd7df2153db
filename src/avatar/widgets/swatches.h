#pragma once

#include "engine/ui/widgets.h"

#include <span>

namespace Quillon::Kinetra {

/// One colour to choose. Goes on a swatch of Room/SwatchPanel.
class ComponentColourChange final : public Component {
public:
    void SetupIcon(Color pColour);
    Color GetColor() const { return _assignedColour; }
    std::string GetCallout() const { return _button->SpokenName(); }

    void SetEnabled(bool pEnabled) { _button->SetInteractable(pEnabled); }
    /// The chosen swatch cannot be chosen again, though it keeps the focus.
    bool IsEnabled() const { return _button->Interactable() && !_button->IsChecked(); }
    void SetChosen(bool pChosen);
    void SelectButton() { _button->Select(); }

    Event<ComponentColourChange&> ComponentSelected;

private:
    void OnCreated() override;

    Bound<Button> _button{this, ""};
    Bound<Image> _swatchIcon{this, "swatchIcon"};
    Color _assignedColour;
    Tween _growth;
};

/// The skin tones or the hair colours, of which one at most is chosen. Goes on Room/SwatchPanel.
class SwatchPanel final : public Component {
public:
    /// Gives the swatches their colours and puts the panel away.
    void Setup(std::span<const Color> pColours);
    /// Grows after the delay. The swatches can be pressed from now on, and none is chosen.
    Tween Open(float pDelay);
    Tween Close();

    /// Shows the swatch of that colour, if there is one, as chosen.
    void MarkChosen(Color pColour);
    /// Chooses the swatch of that colour, if there is one, as a press would.
    void Pick(Color pColour);
    /// Gives the focus to the first swatch that can be chosen.
    void SelectFirstAvailable();

    Event<Color> OnPicked;

private:
    void OnCreated() override;
    ComponentColourChange* Find(Color pColour) const;
    void Mark(const ComponentColourChange* pChosen);
    void SetSwatchesEnabled(bool pEnabled);

    BoundList<ComponentColourChange> _swatches{this, "swatch"};
    Scope _motion;
};

} // namespace Quillon::Kinetra
