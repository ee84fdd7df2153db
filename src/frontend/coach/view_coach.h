/*
 * Declares the coach's introduction as a view and its mediator: the mediator handles Back and
 * starts the animation, and the view scales the three bound parts.
 */
#pragma once

#include "frame/views/view.h"

namespace Quillon::Kinetra {

class ViewCoachMediator final : public ViewMediator {
public:
    explicit ViewCoachMediator(View& pView);
};

/// The coach introduces himself.
class ViewCoach final : public ViewOf<ViewCoachMediator> {
    void OnEnterUse() override;
    void OnAnimateInComplete() override;

    Bound<SceneObject> _coachImage{this, "coachImage"};
    Bound<SceneObject> _coachSpeech{this, "coachSpeech"};
    Bound<Button> _coachButton{this, "coachButton"};
};

} // namespace Quillon::Kinetra
