/*
 * Moves the coach and his speech bubble in and out and plays the moments read from a JSON
 * resource. CoachMoment shows one line with its voice and animation, and a timer then calls
 * CoachDone, which clears the bubble and, where the moment asks for it, the coach. His movement
 * and that timer share one tween id, so showing, hiding or resetting him cancels both, while the
 * bubble's movement has a handle of its own.
 */
#include "frontend/top_bar/hud_coach.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/input/screen_reader.h"
#include "engine/io/files.h"
#include "engine/scene/scene.h"
#include "frame/bus/mediator.h"
#include "frame/rdebug.h"

#include <nlohmann/json.hpp>

namespace Quillon::Kinetra {

namespace {

constexpr float COME_DELAY = 0.25f;
constexpr float COME_SECONDS = 0.4f;
constexpr float LEAVE_SECONDS = 0.5f;
constexpr float BUBBLE_IN_SECONDS = 0.75f;
constexpr float BUBBLE_OUT_SECONDS = 0.3f;
constexpr float MOMENT_SECONDS = 3;

/// The first greetings are for the morning only.
constexpr int MORNING_GREETINGS = 2;
constexpr int MORNING_END_HOUR = 10;

} // namespace

std::vector<Moments> LoadCoachMoments() {
    std::vector<Moments> moments;
    // A resource that is not there counts as an empty list. Broken JSON or an entry without one of
    // the fields throws instead.
    for (const auto& entry : nlohmann::json::parse(Files::ReadResource("data/CoachMoments.json").value_or("[]"))) {
        Moments& moment = moments.emplace_back();
        moment.MomentType = entry.at("type");
        moment.removeCoach = entry.at("removeCoach");
        for (const auto& line : entry.at("lines")) {
            // The three lists grow together, so one index fits them all.
            moment.Messages.push_back(line.at("text"));
            moment.VoiceOver.push_back(line.at("voice"));
            moment.Animation.push_back(line.at("animation"));
        }
    }
    return moments;
}

void HUDCoach::OnCreated() {
    CoachReset();
}

void HUDCoach::ShowCoach() {
    TweenFactory::Kill(TWEEN_ID_COACH_MOMENT);
    _active = _available = true;
    // The end of a moment that was running has just been cancelled.
    HideBubble();
    _coach->SetActive(true);
    CoachAnimate("Reveal");
    Tweens().MoveTo(_coach, _coachMount, COME_SECONDS).Delay(COME_DELAY).Id(TWEEN_ID_COACH_MOMENT);
}

void HUDCoach::HideCoach() {
    TweenFactory::Kill(TWEEN_ID_COACH_MOMENT);
    _active = _available = _coachLeaving = false;
    CoachAnimate("Hide");
    Tweens()
        .MoveTo(_coach, _coachOrigin, LEAVE_SECONDS)
        .Ease(Ease::InBack)
        .Id(TWEEN_ID_COACH_MOMENT)
        .OnComplete([this] { _coach->SetActive(false); });
    HideBubble();
}

void HUDCoach::CoachReset() {
    // Both movements end first, or they would go on shifting what is put in place below.
    TweenFactory::Kill(TWEEN_ID_COACH_MOMENT);
    _bubbleMove.Kill();
    _active = _coachLeaving = false;
    _available = true;
    _coach->DockTo(_coachOrigin.Get());
    _coach->SetOffset({});
    _coach->SetActive(false);
    _speechBubble->DockTo(_speechOrigin.Get());
    _speechBubble->SetOffset({});
    _speechBubble->SetActive(false);
}

void HUDCoach::CoachMoment(std::string_view pKey) {
    if (!_available)
        return;
    // If two moments share a type, the first in the file is played.
    const auto moment = std::ranges::find(_moments, pKey, &Moments::MomentType);
    if (moment == _moments.end()) {
        RDebug::Log("No moment with this name defined");
        return;
    }

    const bool pastMorning = pKey == "Greeting" && Time::Now().time().hour() >= MORNING_END_HOUR;
    const int line = Random::Range(pastMorning ? MORNING_GREETINGS : 0, static_cast<int>(moment->Messages.size()));
    if (moment->removeCoach) {
        // Has to come before the timer is started and _available is cleared: ShowCoach kills
        // whatever carries the shared id and makes him available again.
        ShowCoach();
        _coachLeaving = true;
    }
    _available = false;

    _speechText->SetText(moment->Messages.at(line));
    // The voice-over is left out under a screen reader, so that two voices do not speak the line
    // at once.
    if (ScreenReader::IsActive())
        ScreenReader::Say(moment->Messages[line], ScreenReader::Manner::Queue);
    else
        Mediator::PlaySound(moment->VoiceOver[line]);
    CoachAnimate(moment->Animation[line]);

    // The bubble is drawn above everything, popups included.
    _speechBubble->SetParent(Scene::Find("UICanvasFront"));
    _speechBubble->SetActive(true);
    // A bubble still on its way out would otherwise be switched off when that movement completes.
    _bubbleMove.Kill();
    _bubbleMove = Tweens().MoveTo(_speechBubble, _speechMount, BUBBLE_IN_SECONDS).Ease(Ease::OutBack);
    Tweens().DelayedCall(MOMENT_SECONDS, [this] { CoachDone(); }).Id(TWEEN_ID_COACH_MOMENT);
}

void HUDCoach::CoachDone() {
    // HideCoach also bars further moments, so _available is set after it; in the other order he
    // would stay barred once a moment had sent him away.
    if (_coachLeaving)
        HideCoach();
    _available = true;
    HideBubble();
}

void HUDCoach::HideBubble() {
    _bubbleMove.Kill();
    // A bubble that is off has nowhere to go back from, as when the coach is shown from rest.
    if (!_speechBubble->ActiveSelf())
        return;
    _bubbleMove = Tweens().MoveTo(_speechBubble, _speechOrigin, BUBBLE_OUT_SECONDS).Ease(Ease::InBack);
    _bubbleMove.OnComplete([this] { _speechBubble->SetActive(false); });
}

} // namespace Quillon::Kinetra
