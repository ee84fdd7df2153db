/*
 * Drives the computer's runner through a practice race with tweens on its speed, lane and alpha.
 * It starts behind, in the right lane at FAST_SPEED; RubberBand, Taunt, PlayEndSequence and
 * ShoveOver each begin a stage when a caller asks for it. The tweens started here carry ids, so
 * that Pause and Unpause can reach them.
 */
#include "games/runner/runners/running_opponent.h"

#include "games/runner/course/segment.h"

namespace Quillon::Kinetra {

namespace {

constexpr std::string_view TWEEN_ID_TAUNT = "TweenIDTaunt";
constexpr std::string_view TWEEN_ID_SHOVE_OVER = "TweenIDShoveOver";
constexpr std::string_view TWEEN_ID_RUBBER_BAND = "TweenIDRubberBand";
constexpr std::string_view TWEEN_ID_FADE = "TweenIDFade";
constexpr std::string_view TWEEN_IDS[] = {TWEEN_ID_TAUNT, TWEEN_ID_SHOVE_OVER, TWEEN_ID_RUBBER_BAND, TWEEN_ID_FADE};

constexpr Vec3 START_PLACE{Segment::LANE_SIZE, 0, -8};
// Seconds into the taunt, and the step to take. From the right lane this goes to the centre, left,
// centre, right and centre. The shortest gap, 0.25 seconds, outlasts the 0.2 of a lane change, so
// no two moves overlap.
constexpr std::pair<float, InputDirection> WEAVE[] = {{0.f, InputDirection::Left},
                                                      {0.75f, InputDirection::Left},
                                                      {1.f, InputDirection::Right},
                                                      {1.25f, InputDirection::Right},
                                                      {1.5f, InputDirection::Left}};
constexpr float FADE_OUT_AT = 2.5f;
constexpr float FADE_SECONDS = 0.5f;
constexpr float REAPPEAR_DISTANCE = 30;
constexpr float SHOVE_SECONDS = 2.5f;

constexpr int FACE_CHEEKY = 13;
constexpr int FACE_SURPRISED = 1;

} // namespace

void RunningOpponent::OnCreated() {
    Runner::OnCreated();
    // Reset reads StartPos, so this comes first.
    StartPos = START_PLACE;
    Reset();
}

void RunningOpponent::Init() {
    Runner::Init();
    // The base chose the centre, but START_PLACE lies one lane to the right.
    _currentLane = Lane::Right;
    _isBeaten = false;
    _hasTaunted = false;
    Speed = FAST_SPEED;
}

void RunningOpponent::RubberBand(float pDuration) {
    Tweens().Value(Speed, SLOW_SPEED, pDuration, [this](float pSpeed) { Speed = pSpeed; }).Id(TWEEN_ID_RUBBER_BAND);
}

void RunningOpponent::Taunt() {
    _hasTaunted = true;
    _renderer->SetExpression(FACE_CHEEKY);
    Trigger("Taunt");
    Tween sequence = Tweens().Sequence().Id(TWEEN_ID_TAUNT);
    for (const auto& step : WEAVE)
        sequence.InsertCallback(step.first, [this, direction = step.second] { MoveSideways(direction); });
    sequence.InsertCallback(FADE_OUT_AT, [this] { FadeTo(0, [this] { SetActive(false); }); });
}

void RunningOpponent::PlayEndSequence(Vec3 pPlayerPos) {
    // At 12.5 units a second against its 3, the player closes these 30 units in about 3.2 seconds.
    Object().SetPosition({0, 0, pPlayerPos.z + REAPPEAR_DISTANCE});
    _currentLane = Lane::Center;
    SetActive(true);
    Speed = SLOW_SPEED;
    FadeTo(1);
}

void RunningOpponent::ShoveOver() {
    _isBeaten = true;
    _renderer->SetExpression(FACE_SURPRISED);
    // Relies on the centre lane that PlayEndSequence sets: from there either step stays within the
    // three lanes.
    MoveSideways(Random::Range(0, 2) == 0 ? InputDirection::Left : InputDirection::Right);
    Trigger("Stumble");
    Tweens()
        .DelayedCall(SHOVE_SECONDS,
                     [this] {
                         // Hidden and stopped before the event, so that listeners find it gone.
                         SetActive(false);
                         Speed = 0;
                         OnOpponentBeaten();
                     })
        .Id(TWEEN_ID_SHOVE_OVER);
}

void RunningOpponent::FadeTo(float pValue, Action pOnComplete) {
    const auto setAlpha = [this, materials = _renderer->Costume()->GetMaterials()](float pAlpha) {
        _alpha = pAlpha;
        for (Material* material : materials)
            material->SetColor("_Color", Color().WithAlpha(pAlpha));
    };
    // Two fades at once would both write the alpha. The new one starts from _alpha, so it carries
    // on from wherever the old one had got to.
    TweenFactory::Kill(TWEEN_ID_FADE);
    // The materials belong to the costume, so the tween does too.
    _renderer->Costume()
        ->Tweens()
        .Value(_alpha, Clamp01(pValue), FADE_SECONDS, setAlpha)
        .Id(TWEEN_ID_FADE)
        .OnComplete(std::move(pOnComplete));
}

void RunningOpponent::Pause() {
    Runner::Pause();
    for (const std::string_view id : TWEEN_IDS)
        TweenFactory::Pause(id);
}

void RunningOpponent::Unpause() {
    Runner::Unpause();
    for (const std::string_view id : TWEEN_IDS)
        TweenFactory::Play(id);
}

} // namespace Quillon::Kinetra
