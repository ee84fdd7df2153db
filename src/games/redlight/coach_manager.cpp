/*
 * Shows the coach and his speech bubble in answer to named events. HandleEventMessage checks the
 * name against the dictionary that Init fills, and StartAnimation slides him in, or goes straight
 * to the bubble if he is already there. The bubble fades after its time, but he stays until
 * RemoveCoach. The tweens share one ID, so that a new event, a pause or destruction reaches them
 * all together.
 */
#include "games/redlight/coach_manager.h"

#include "frame/rdebug.h"

namespace Quillon::Kinetra {

namespace {

constexpr float SLIDE_IN_SECONDS = 0.1f;
constexpr float SLIDE_OUT_SECONDS = 0.3f;
constexpr float BUBBLE_FADE_SECONDS = 0.1f;
constexpr float BUBBLE_OUT_SECONDS = 0.3f;
constexpr float PUNCH_SECONDS = 0.3f;
constexpr Vec3 PUNCH{0.1f, 0.1f, 0.1f};
constexpr int VIBRATO = 10;

// EventName is the key that HandleEventMessage expects, so it must match what callers send letter
// for letter. The three places are names that Place looks up.
const CoachManager::CoachEventData EVENT_DATA[] = {
    {"GreenLight", CoachManager::AnimationName::Whistle, "coachOrigin", "coachMount", "bubbleMount",
     "Green light! Dance!"},
    {"RedLight", CoachManager::AnimationName::Whistle, "coachOrigin", "coachMount", "bubbleMount",
     "Red light! Freeze!"},
};

} // namespace

void CoachManager::Init() {
    for (const CoachEventData& entry : EVENT_DATA)
        _dataDictionary.insert_or_assign(entry.EventName, entry);
    _coach->SetActive(false);
    _speechBubbleAnchor->SetActive(false);
}

SceneObject& CoachManager::Place(const std::string& pName) const {
    // The name must belong to an item below this object, as the result is dereferenced at once.
    return *Object().FindDeepChild(pName);
}

void CoachManager::HandleEventMessage(std::string_view pEventName) {
    if (!_dataDictionary.contains(pEventName)) {
        RDebug::LogError("Event name was not found");
        return;
    }
    // Only names found in the dictionary are stored here, which is why the other methods use the
    // result of find without a check.
    _eventName = pEventName;
    StartAnimation();
}

void CoachManager::StartAnimation() {
    const CoachEventData& entry = _dataDictionary.find(_eventName)->second;
    // Cancels the fade-out still pending from the previous event, which would otherwise hide the
    // new bubble too early.
    TweenFactory::Kill(TWEEN_ID_COACH);
    Tween sequence = Tweens().Sequence().Id(TWEEN_ID_COACH);
    if (_isOnScreen) {
        ShowSpeechBubble();
    } else {
        _isOnScreen = true;
        _coach->DockTo(&Place(entry.CoachStartPos));
        _coach->SetActive(true);
        sequence.Insert(
            0,
            Tweens().MoveTo(_coach, &Place(entry.CoachEndPos), SLIDE_IN_SECONDS).Ease(Ease::Linear).OnComplete([this] {
                ShowSpeechBubble();
            }));
    }
    // Counted from the event, not from the bubble's appearance: the last punch and the fade both
    // start at 4 seconds, and the bubble is invisible at 4.3. It stays active, only transparent,
    // until RemoveCoach has finished.
    sequence.Insert(BUBBLE_SECONDS, Tweens().PunchScale(_speechBubbleAnchor, PUNCH, PUNCH_SECONDS, VIBRATO));
    sequence.Insert(BUBBLE_SECONDS, Tweens().Fade(_speechBubbleAnchor, 0, BUBBLE_OUT_SECONDS));
}

void CoachManager::ShowSpeechBubble() {
    const CoachEventData& entry = _dataDictionary.find(_eventName)->second;
    _speechBubbleAnchor->DockTo(&Place(entry.SpeechBubbleAnchorPos));
    _speechText->SetText(entry.SpeechBubble);
    // A punch that was killed midway can leave the scale off, so it is put back before the next
    // one starts.
    _speechBubbleAnchor->SetLocalScale(1);
    _speechBubbleAnchor->SetActive(true);
    // These two tweens run outside the sequence, so they need the ID themselves to be paused and
    // killed with it.
    Tweens().Fade(_speechBubbleAnchor, 1, BUBBLE_FADE_SECONDS).Id(TWEEN_ID_COACH);
    Tweens().PunchScale(_speechBubbleAnchor, PUNCH, PUNCH_SECONDS, VIBRATO).Id(TWEEN_ID_COACH);
    _trigger = std::string(EnumName(entry.Animation));
}

void CoachManager::RemoveCoach() {
    // A second call, or one before the first event, ends here. Past this line _eventName names a
    // known entry.
    if (!std::exchange(_isOnScreen, false))
        return;
    const CoachEventData& entry = _dataDictionary.find(_eventName)->second;
    Tweens()
        .MoveTo(_coach, &Place(entry.CoachStartPos), SLIDE_OUT_SECONDS)
        .Ease(Ease::InBack)
        .Id(TWEEN_ID_COACH)
        .OnComplete([this] {
            // Hiding waits for the end of the slide, or he would vanish before moving out.
            _coach->SetActive(false);
            _speechBubbleAnchor->SetActive(false);
        });
}

void CoachManager::Pause() {
    TweenFactory::Pause(TWEEN_ID_COACH);
    _paused = true;
}

void CoachManager::Unpause() {
    TweenFactory::Play(TWEEN_ID_COACH);
    _paused = false;
}

} // namespace Quillon::Kinetra
