#pragma once

#include "engine/ui/particles.h"
#include "workouts/entrances.h"

namespace Quillon::Kinetra {

/// The panel at the end of a compound run. Only a group's results can be e-mailed.
class EndOfWorkoutHandler final : public Component {
public:
    void Show(bool pIsActivityPlan) {
        emailResultsButton->SetActive(!pIsActivityPlan);
        if (pIsActivityPlan)
            _title->SetText("GREAT WORKOUT!");
        SetActive(true);
        Object().SetInteractable(false);
        // Read as a dialog of its title and text as the focus comes to its Okay; the top bar's Back stays in reach.
        Object().SetModal(true);
        PopIn(Tweens(), _panel, POP_SECONDS).OnComplete([this] {
            Object().SetInteractable(true);
            _confetti->Play();
            OfferFocus(*okButton);
        });
    }

    Bound<Button> okButton{this, "okButton"};
    Bound<Button> emailResultsButton{this, "emailResultsButton"};

private:
    static constexpr float POP_SECONDS = 0.3f;

    Bound<SceneObject> _panel{this, "panel"};
    Bound<Label> _title{this, "title"};
    Bound<Label> _text{this, "endText"};
    Bound<ParticleEffect> _confetti{this, "confetti"};
};

} // namespace Quillon::Kinetra
