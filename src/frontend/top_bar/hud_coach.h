#pragma once

#include "engine/ui/widgets.h"

namespace Quillon::Kinetra {

/// What the coach may say on one occasion. The three lists run side by side.
struct Moments {
    std::string MomentType;
    std::vector<std::string> Messages;
    std::vector<std::string> VoiceOver;
    std::vector<std::string> Animation;
    /// He comes in for this moment and leaves after it.
    bool removeCoach = false;
};

/// The moments of content/data/CoachMoments.json.
std::vector<Moments> LoadCoachMoments();

/// The top bar's coach and his speech bubble.
class HUDCoach final : public Component {
public:
    static constexpr std::string_view TWEEN_ID_COACH_MOMENT = "TWEEN_ID_COACH_MOMENT";

    bool IsCoachActive() const { return _active; }
    void ShowCoach();
    /// No moment plays until he is shown again or reset.
    void HideCoach();
    /// Out of sight at once, and free for a moment.
    void CoachReset();
    void CoachAnimate(std::string pTrigger) { _trigger = std::move(pTrigger); }
    /// Ignored while he is busy.
    void CoachMoment(std::string_view pKey);
    /// Ends the moment.
    void CoachDone();

private:
    void OnCreated() override;
    void HideBubble();

    Bound<SceneObject> _coach{this, "coach"};
    Bound<SceneObject> _coachMount{this, "coachMount"};
    Bound<SceneObject> _coachOrigin{this, "coachOrigin"};
    Bound<SceneObject> _speechBubble{this, "speechBubble"};
    Bound<Label> _speechText{this, "speechText"};
    Bound<SceneObject> _speechMount{this, "speechMount"};
    Bound<SceneObject> _speechOrigin{this, "speechOrigin"};
    Property<std::string> _trigger{this, "coach.trigger"};

    std::vector<Moments> _moments = LoadCoachMoments();
    Tween _bubbleMove;
    bool _active = false;
    bool _available = true;
    bool _coachLeaving = false;
};

} // namespace Quillon::Kinetra
