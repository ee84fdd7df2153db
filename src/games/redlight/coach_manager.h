#pragma once

#include "engine/core/named_enum.h"
#include "engine/ui/widgets.h"

#include <map>

namespace Quillon::Kinetra {

/// The coach of the game screen: he slides in at the first light and stays, and shows a bubble with a whistle at
/// every switch.
class CoachManager final : public Component {
public:
    QUILLON_NESTED_ENUM(AnimationName, Whistle);

    static constexpr std::string_view TWEEN_ID_COACH = "TWEEN_ID_COACH";
    /// How long a bubble stays.
    static constexpr float BUBBLE_SECONDS = 4;

    /// One of his appearances. The places are the template's empty items, which follow the screen's shape.
    struct CoachEventData {
        std::string EventName;
        AnimationName Animation = AnimationName::Whistle;
        std::string CoachStartPos;
        std::string CoachEndPos;
        std::string SpeechBubbleAnchorPos;
        /// What the bubble says.
        std::string SpeechBubble;
    };

    void Init();
    void HandleEventMessage(std::string_view pEventName);
    void RemoveCoach();
    void Pause();
    void Unpause();
    bool IsOnScreen() const { return _isOnScreen; }
    const std::string& EventName() const { return _eventName; }

private:
    void StartAnimation();
    void ShowSpeechBubble();
    SceneObject& Place(const std::string& pName) const;
    void OnDestroyed() override { TweenFactory::Kill(TWEEN_ID_COACH); }

    Bound<SceneObject> _coach{this, "coach"};
    Bound<SceneObject> _speechBubbleAnchor{this, "speechBubble"};
    Bound<Label> _speechText{this, "speechText"};
    Property<std::string> _trigger{this, "coach.trigger"};
    Property<bool> _paused{this, "coach.paused"};
    std::map<std::string, CoachEventData, std::less<>> _dataDictionary;
    std::string _eventName;
    bool _isOnScreen = false;
};

} // namespace Quillon::Kinetra
