/*
 * Plays a skill's gain on the meter as a chain of tweens and delayed calls, each step starting the
 * next. SetInfo has to come first: it splits the gain into a target and a carried rest, and puts
 * the bar where it stood before. StartAnimation then grows the meter and, after a fixed delay,
 * starts the fill. A full bar raises the level and is poured again from empty if anything was
 * carried, after which the meter shrinks away.
 */
#include "shared/skills/skill_meter.h"

#include <fmt/format.h>

namespace Quillon::Kinetra {

namespace {

constexpr float BALL_DELAY = 0.65f;
constexpr float BALL_SECONDS = 0.3f;
constexpr float FILL_DELAY = 0.8f;
constexpr float LINGER_SECONDS = 1;
constexpr float HIDE_SECONDS = 0.25f;

} // namespace

void SkillMeter::SetInfo(int pSkillCurrentProgress, std::string_view pSkillName, int pSkillLevel,
                         int pSkillIncreaseAmount, float pFillTime, bool pAnimateBalls) {
    // A loss larger than the progress stops at zero. If a level took 100, 80 plus 50 would give a
    // target of 100 and carry 30, as far as the cap allows.
    const int total = std::max(pSkillCurrentProgress + pSkillIncreaseAmount, 0);
    _targetProgress = std::min(total, LEVEL_PROGRESS);
    _carriedProgress = std::min(total - _targetProgress, MAX_CARRIED_PROGRESS);
    _level = pSkillLevel;
    _fillTime = pFillTime;
    _leveledUp = false;

    _skillName = std::string(pSkillName);
    _fillImage->SetFillAmount(FillOf(pSkillCurrentProgress));
    _skillLevel->SetText(std::to_string(pSkillLevel));
    _discoBall->SetActive(pSkillLevel <= LAST_DANCE_LEVEL);
    // From 0 the ball pops in during StartAnimation; at 1 that tween has nothing left to change.
    _discoBall->SetLocalScale(pAnimateBalls ? 0 : 1);
    _accessibleLabel->SetSpokenName(
        fmt::format("{0} level {1}, progress {2} percent", pSkillName, pSkillLevel, pSkillCurrentProgress));
}

float SkillMeter::FillOf(int pProgress) const {
    return _fillMax * Clamp01(static_cast<float>(pProgress) / LEVEL_PROGRESS);
}

void SkillMeter::StartAnimation(Vec3 pTargetScale) {
    Tweens().Scale(Object(), pTargetScale, ANIMATE_IN_SPEED).Ease(Ease::OutElastic);
    Tweens().Scale(_discoBall, 1, BALL_SECONDS).Delay(BALL_DELAY).Ease(Ease::OutElastic);
    Tweens().DelayedCall(FILL_DELAY, [this] { StartFillAnimation(); });
}

void SkillMeter::StartFillAnimation() {
    if (_targetProgress > 0)
        FillTo(_targetProgress);
    else
        FillFinished(true);
}

void SkillMeter::FillTo(int pProgress) {
    Tweens().Fill(_fillImage, FillOf(pProgress), _fillTime).Ease(Ease::OutCubic).OnComplete([this] {
        OnFillFinishedEvent();
    });
}

void SkillMeter::OnFillFinishedEvent() {
    // LevelUp empties the bar before the carried part is poured, so the second fill starts from
    // zero, not from a full bar.
    if (_targetProgress == LEVEL_PROGRESS) {
        LevelUp(_level + 1);
        _targetProgress = _carriedProgress;
        if (_targetProgress > 0)
            return FillTo(_targetProgress);
    }
    FillFinished(false);
}

void SkillMeter::LevelUp(int pLevel) {
    _level = pLevel;
    _leveledUp = true;
    _fillImage->SetFillAmount(0);
    _skillLevel->SetText(std::to_string(pLevel));
}

void SkillMeter::FillFinished(bool pNoProgress) {
    OnFillFinished();
    // A new level, or a bar with nothing to fill, stays for a second; a plain rise starts to hide
    // without that wait.
    Tweens().DelayedCall(_leveledUp || pNoProgress ? LINGER_SECONDS : 0, [this] {
        Tweens().Scale(Object(), 0, HIDE_SECONDS).OnComplete([this] { OnAnimationFinished(); });
        OnStartHideAnimation();
    });
}

} // namespace Quillon::Kinetra
