#pragma once

#include "data/define_keys.h"
#include "engine/ui/particles.h"
#include "frame/popups/popup.h"

namespace Quillon::Kinetra {

/// Asks how much of the activity in its body was done. Any answer starts the double-points day. It answers, with
/// nothing, when it closes.
class PopupSelfReporting final : public AnsweringPopup {
    void OnEnterUse() override;
    void Report();
    void ShowMultiplierStep();

    Bound<SceneObject> _firstStepTransform{this, "firstStep"};
    Bound<SceneObject> _multiplierStepTransform{this, "multiplierStep"};
    BoundList<Button> _answerButtons{this, "answerButton"};
    Bound<Button> _closeButton{this, "closeButton"};
    Bound<Label> _activityLabel{this, "title"};
    Bound<ParticleEffect> _confetti{this, "confetti"};
    Property<std::string> _activityIcon{this, "icon"};

    Defines::SelfReportingActivity _activity{};
};

} // namespace Quillon::Kinetra
