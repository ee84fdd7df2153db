/*
 * Animates the countdown, the lives and the points that lie over a game. The three widgets share
 * no state; each is driven by calls that bring it a new value.
 */
#include "games/hud/game_hud.h"

#include "engine/core/text.h"
#include "engine/scene/scene.h"
#include "frame/constants.h"

namespace Quillon::Kinetra {

namespace {

constexpr float DIGIT_START_SCALE = 0.3f;
constexpr float DIGIT_SECONDS = 0.3f;
constexpr float HEART_SECONDS = 0.3f;
constexpr float LOST_HEART_SCALE = 1.7f;
constexpr float POPUP_SECONDS = 0.3f;
constexpr float POPUP_DROP = 10;

} // namespace

void GameCountdown::Prepare() {
    SetActive(true);
    _digit->SetActive(false);
}

void GameCountdown::Show(int pCount) {
    SetActive(pCount >= 0);
    if (pCount < 0)
        return;
    _count = pCount;
    _digit->SetActive(true);
    // Every tick starts small again, so that each number springs up afresh.
    _digit->SetLocalScale(DIGIT_START_SCALE);
    Tweens().Scale(_digit, 1, DIGIT_SECONDS).Ease(Ease::OutBack);
}

void GameHearts::SetLives(int pLives) {
    _label->SetSpokenName(Text::Format(Constants::CALLOUT_LIVES, pLives));
    // The first count above zero fixes the number of hearts. Later calls only fade hearts and
    // never add or restore them.
    if (_hearts.empty())
        for (int life = 0; life < pLives; ++life)
            _hearts.emplace_back(
                ObjectRef(Templates::Instantiate("UI/Parts/HeartContainer", _row))->FindChild("heart"));
    // With three hearts and one life left, hearts 1 and 2 fade. A negative count is raised to 0
    // first, since as an unsigned index it would be huge and no heart would fade.
    for (size_t index = std::max(pLives, 0); index < _hearts.size(); ++index) {
        Tweens().Fade(_hearts[index], 0, HEART_SECONDS).Ease(Ease::Linear);
        Tweens().Scale(_hearts[index], LOST_HEART_SCALE, HEART_SECONDS);
    }
}

// Points add up until Hide: 10 and then 5 show as "+ 15".
void PointsPopup::Add(int pPoints) {
    _total += pPoints;
    _text->SetText(fmt::format("+ {0}", _total));
    Animate(true);
}

void PointsPopup::Hide() {
    // The label is left as it is, so the old sum stays readable while it fades.
    _total = 0;
    Animate(false);
}

void PointsPopup::Animate(bool pIsVisible) {
    // Further points while the popup is visible change only the text and do not restart the
    // movement.
    if (std::exchange(_isVisible, pIsVisible) == pIsVisible)
        return;
    // Stops a movement the other way that is still running, which would otherwise pull at the same
    // alpha and offset.
    TweenFactory::Kill(TWEEN_ID_POINT_POPUP);
    Tweens()
        .Sequence()
        .Id(TWEEN_ID_POINT_POPUP)
        .Append(Tweens().Fade(Object(), pIsVisible ? 1 : 0, POPUP_SECONDS))
        .Join(Tweens().Offset(Object(), Axis::Y, pIsVisible ? -POPUP_DROP : 0, POPUP_SECONDS).Ease(Ease::InOutSine));
}

} // namespace Quillon::Kinetra
