/*
 * Awards points and plays them into a bar that hands out a costume each time it fills. AwardPoints
 * settles and saves the whole result first; the animation then replays it from the old score, one
 * bar at a time. AnimateBar leads to BarFillComplete, which either hides the panel or goes on,
 * through the loot box popup if there is a costume, to the next bar. The queue of unlocked
 * costumes ties the two halves together.
 */
#include "shared/progress_bar_control.h"

#include "engine/input/screen_reader.h"
#include "frame/constants.h"
#include "frame/rdebug.h"
#include "shared/costume_draw.h"

namespace Quillon::Kinetra {

namespace {

constexpr std::string_view TWEEN_ID_PROGRESS = "TWEEN_ID_PROGRESS";
// The first entry is never read, as tiers of 0 and below are worked out from the award.
constexpr std::array LOOT_BOX_TIERS{-1, 3000, 7500, 10000, 15000};
constexpr float FIRST_TIER_MULTIPLIER = 0.9f;
constexpr int TIER_ROUNDING = 10;

constexpr float PANEL_IN_SECONDS = 0.75f;
constexpr float PANEL_OUT_SECONDS = 0.5f;
constexpr float SECONDS_BEFORE_PANEL_OUT = 0.25f;
// Longer than PANEL_IN_SECONDS, so the panel is in place before its number starts to run.
constexpr float SECONDS_BEFORE_FIRST_RUN = 1.5f;
constexpr float SECONDS_AFTER_LOOT_BOX = 0.5f;
constexpr float RUN_SECONDS = 2;

} // namespace

int ProgressBarControl::GetTargetFromTier(int pTier, int pAward) {
    // An award of 130 gives 117, rounded to a target of 120.
    if (pTier <= 0)
        return TIER_ROUNDING * RoundToInt(pAward * FIRST_TIER_MULTIPLIER / TIER_ROUNDING);
    return LOOT_BOX_TIERS[std::min<size_t>(pTier, LOOT_BOX_TIERS.size() - 1)];
}

void ProgressBarControl::Initialize(UserProxy& pUser) {
    // Only a pointer is kept, so the proxy must outlive its use here.
    _userProxy = &pUser;
    if (pUser.IsTempUser()) {
        SetActive(false);
        return;
    }
    const float share = ShareOfBar(pUser.ScoreTotal(), pUser.LootTarget());
    _progressFill->SetFillAmount(share);
    SpeakOf(share);
    _multiplierIcon->SetActive(pUser.IsPointMultiplierActive());
}

// Null ends the loan and puts the meter back under this object.
void ProgressBarControl::LendTo(SceneObject* pBorrower) {
    _meter->SetParent(pBorrower ? pBorrower : &Object());
    _meter->DockTo(pBorrower ? &Object() : nullptr);
}

float ProgressBarControl::ShareOfBar(int pScore, int pTier) const {
    return Target(pTier) > 0 ? static_cast<float>(pScore) / Target(pTier) : 0;
}

void ProgressBarControl::SpeakOf(float pShare) {
    _accessibleLabel->SetSpokenName(Text::Format(Constants::CALLOUT_PROGRESS, RoundToInt(pShare * 100)));
}

int ProgressBarControl::AwardPoints(int pPoints, std::string_view pSource) {
    // Even when nothing is awarded the completion event is raised, before this returns, so a
    // caller waiting for it is not left hanging.
    if (pPoints <= 0 || !_userProxy || _userProxy->IsTempUser()) {
        Complete();
        return 0;
    }
    _animation.Reset();
    _progressRunning = true;
    _award = _earnedScore = pPoints * (_userProxy->IsPointMultiplierActive() ? Constants::POINT_MULTIPLIER : 1);
    // The old score and tier are noted before UnlockAndSave moves the player on, because the
    // animation starts from them.
    _baseScore = _userProxy->ScoreTotal();
    _currentTier = _userProxy->LootTarget();
    UnlockAndSave(pSource);

    _progressText->SetText(std::to_string(_award));
    TweenFactory(_animation)
        .Offset(_scorePanel, Axis::Y, _panelTravel, PANEL_IN_SECONDS)
        .Ease(Ease::InSine)
        .Id(TWEEN_ID_PROGRESS);
    ScreenReader::Say(Text::Format(Constants::CALLOUT_POINTS_AWARDED, _award), ScreenReader::Manner::Queue);
    AnimateBar(SECONDS_BEFORE_FIRST_RUN, true);
    return _award;
}

void ProgressBarControl::UnlockAndSave(std::string_view pSource) {
    UserProxy& user = *_userProxy;
    // With 2900 points in a bar of 3000, an award of 500 makes 3400: one bar is filled, and 400
    // points start the next tier.
    int total = _baseScore + _earnedScore, tier = _currentTier;
    while (total >= Target(tier))
        total -= Target(tier++);
    // The bar goes first: a costume or a total that earns a rank saves at once.
    user.SetLootTarget(tier);
    user.SetScoreTotal(total);
    SpeakOf(ShareOfBar(total, tier));

    _unlockedOutfits.clear();
    // One entry for each filled bar, NO_COSTUME included, since BarFillComplete takes one entry
    // per bar to know whether more follow.
    for (int bar = _currentTier; bar < tier; ++bar)
        _unlockedOutfits.push_back(UnlockRandomCostume(user));
    if (!_unlockedOutfits.empty()) {
        RDebug::LogFormat("UNLOCKED OUTFITS: {0}", _unlockedOutfits.size());
        RDebug::LogFormat("ROLLOVER SCORE: {0}", total);
        Mediator::TrackEvent(
            AnalyticsToken(Analytics::LOOTBOX_OPEN, {{"trigger", std::string(pSource)},
                                                     {"unlockedOutfits", user.TotaOutfitsUnlockedAllTime()}}));
    }
    user.SetTotalPlayPointsAllTime(user.TotalPlayPointsAllTime() + _award);
    user.Save();
}

void ProgressBarControl::AnimateBar(float pDelay, bool pFirst) {
    // The points left over once this bar is full. For 2900 plus 500 in a bar of 3000, the bar runs
    // to full while the text counts from 500 down to 400; the next run takes the text from 400 to
    // 0.
    const int carriedOn = std::max(_baseScore + _earnedScore - Target(_currentTier), 0);
    const float startFill = _progressFill->FillAmount();
    const float endFill = carriedOn > 0 ? 1 : ShareOfBar(_baseScore + _earnedScore, _currentTier);
    // Only the first run eases in and only the last eases out, so the runs between keep an even
    // pace.
    const Ease ease =
        carriedOn > 0 ? (pFirst ? Ease::InSine : Ease::Linear) : (pFirst ? Ease::InOutSine : Ease::OutSine);
    const auto show = [=, this](float pProgress) {
        _progressFill->SetFillAmount(Lerp(startFill, endFill, pProgress));
        _progressText->SetText(std::to_string(static_cast<int>(Lerp<float>(_earnedScore, carriedOn, pProgress))));
    };
    Mediator::PlaySound("PointsTally");
    TweenFactory(_animation)
        .Value(0, 1, RUN_SECONDS, show)
        .Ease(ease)
        .Delay(pDelay)
        .Id(TWEEN_ID_PROGRESS)
        .OnStart([this] { _barSparkle->Play(); })
        .OnComplete([this] { BarFillComplete(); });
}

void ProgressBarControl::BarFillComplete() {
    Mediator::StopAllSound();
    if (_unlockedOutfits.empty()) {
        HidePointsPanel();
        return;
    }
    const int outfit = _unlockedOutfits.front();
    _unlockedOutfits.pop_front();
    // Moves on to the next bar, which starts empty: 500 + 2900 - 3000 leaves 400 still to play.
    _earnedScore += std::exchange(_baseScore, 0) - Target(_currentTier++);
    if (outfit == NO_COSTUME) {
        ContinueUpdatingPoints(0);
        return;
    }
    _barSparkle->Stop();
    OnItemBeingAwarded();
    const auto onClosed = [this](const PopupToken&) {
        OnAwardedItemComplete();
        ContinueUpdatingPoints(SECONDS_AFTER_LOOT_BOX);
    };
    // Tied to _animation, like the tweens, so a popup that closes after the run has been dropped
    // does not carry it on.
    Mediator::RequestPopup(PopupName::PopupLootBox, WhileAlive(_animation, onClosed), outfit);
}

void ProgressBarControl::ContinueUpdatingPoints(float pDelay) {
    // AnimateBar starts from the fill it finds, so the full bar has to be emptied first.
    _progressFill->SetFillAmount(0);
    if (_earnedScore > 0)
        AnimateBar(pDelay, false);
    else
        HidePointsPanel();
}

void ProgressBarControl::HidePointsPanel() {
    _barSparkle->Stop();
    TweenFactory(_animation)
        .Offset(_scorePanel, Axis::Y, 0, PANEL_OUT_SECONDS)
        .Ease(Ease::OutSine)
        .Delay(SECONDS_BEFORE_PANEL_OUT)
        .Id(TWEEN_ID_PROGRESS)
        .OnComplete([this] { Complete(); });
}

void ProgressBarControl::Complete() {
    // Cleared before the event, so that a listener can start another award without having its flag
    // wiped.
    _progressRunning = false;
    OnProgressComplete();
}

} // namespace Quillon::Kinetra
