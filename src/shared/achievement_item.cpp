/*
 * Fills a tile from the player's score and plays its staged entrance. SetAchievement decides what
 * is shown, by text and by active state, while the two animation methods touch only scale, alpha
 * and offset, so neither side undoes the other. ResetAnimation has to come before StartAnimation,
 * which only moves parts towards their final state.
 */
#include "shared/achievement_item.h"

#include "frame/assets/asset_manager.h"
#include "frame/helpers/helpers.h"

#include <QLocale>

#include <fmt/format.h>

namespace Quillon::Kinetra {

namespace {

// Indexed by the number of medals earned, from 0 to 3.
constexpr std::array SPOKEN_RANKS{"", ". Bronze level.", ". Silver level.", ". Gold level."};

// The entrance: when each step begins, counted from the tile's delay, and how long it takes.
constexpr float ANIM_DELAY = 0.3f;
constexpr float ICON_AT = 0.2f;
constexpr std::array SOCKETS_AT{0.35f, 0.35f, 0.45f};
constexpr float BANNER_AT = 0.3f;
constexpr float VALUE_AT = 0.45f;
constexpr std::array MEDALS_AT{0.65f, 0.75f, 0.85f};
constexpr float QUICK_SECONDS = 0.1f;
constexpr float SLOW_SECONDS = 0.2f;
constexpr float VALUE_RISE = 40;

std::string WithSeparators(int pNumber) {
    return QLocale(QLocale::English).toString(pNumber).toStdString();
}

} // namespace

void AchievementItem::SetAchievement(Defines::Achievements pId, UserProxy& pUser, bool pIsProfileRoom) {
    const std::string& name = Defines::AchievementScreenReaderCallouts.at(pId);
    _achievementIcon->SetSprite(
        AssetManager::Instance().GetSprite(Defines::AchievementImagePaths.at(pId), BundleType::Achievements));
    _achievementHex->SetColor(Helpers::ColorHelper::HexToColor(Defines::AchievementColors.at(pId)));
    _achievementTitle->SetText(pIsProfileRoom ? "" : name);

    const int score = pUser.GetAchievementScore(pId);
    const auto& thresholds = Defines::AchievementThresholds.at(pId);
    // Counts the thresholds at or below the score, which must be in ascending order. With 10, 20
    // and 30, a score of 20 gives rank 2 and a goal of 30, shown as "20/30".
    const size_t rank = std::ranges::upper_bound(thresholds, score) - thresholds.begin();
    const bool isGold = rank == thresholds.size();
    // At gold no threshold is left to read, so the score is its own goal: 35 shows as "35/35".
    const int goal = isGold ? score : thresholds[rank];
    for (size_t medal = 0; medal < _medals.size(); ++medal)
        _medals[medal]->SetActive(medal < rank);
    _text->SetText(WithSeparators(score) + "/" + WithSeparators(goal));
    const std::string count = isGold ? std::to_string(score) : fmt::format("{0} out of {1}", score, goal);
    _accessibleLabel->SetSpokenName(name + ". " + count + SPOKEN_RANKS[rank]);

    // A list apart from the player's, so the erase alone changes nothing there; the profile room
    // can show the badge without using it up.
    auto unseen = pUser.AchievementsToBeViewed();
    const bool isNew = std::erase(unseen, static_cast<int>(pId)) > 0;
    _newRankBadge->SetActive(isNew);
    if (isNew && !pIsProfileRoom) {
        pUser.SetAchievementsToBeViewed(std::move(unseen));
        pUser.Save();
    }
}

void AchievementItem::ResetAnimation() {
    // StartAnimation gives its sequence this same id. An entrance still running would go on
    // changing the values set below.
    TweenFactory::Kill(Object());
    _achievementIcon->Object().SetLocalScale(0);
    _achievementHex->Object().SetLocalScale(0);
    for (size_t medal = 0; medal < _medals.size(); ++medal) {
        _medals[medal]->SetLocalScale(0);
        _sockets[medal]->SetLocalScale(0);
    }
    _achievementBanner->SetLocalScale({0, 1, 1});
    _newRankBadge->SetAlpha(0);
    _achievementTitle->Object().SetAlpha(0);
    _text->Object().SetAlpha(0);
    _text->Object().SetOffset({0, -VALUE_RISE});
}

void AchievementItem::StartAnimation() {
    const TweenFactory tweens = Tweens();
    Tween entrance = tweens.Sequence().Id(Object());
    const auto at = [&](float pSeconds, const Tween& pStep) { entrance.Insert(ANIM_DELAY + pSeconds, pStep); };
    at(0, tweens.Scale(_achievementHex, 1, SLOW_SECONDS).Ease(Ease::OutBack));
    at(ICON_AT, tweens.Scale(_achievementIcon, 1, QUICK_SECONDS));
    at(BANNER_AT, tweens.Scale(_achievementBanner, Axis::X, 1, SLOW_SECONDS));
    at(BANNER_AT, tweens.Fade(_newRankBadge, 1, SLOW_SECONDS));
    at(BANNER_AT, tweens.Fade(_achievementTitle, 1, SLOW_SECONDS));
    at(VALUE_AT, tweens.Offset(_text, Axis::Y, 0, SLOW_SECONDS));
    at(VALUE_AT, tweens.Fade(_text, 1, SLOW_SECONDS));
    // Every medal needs a socket and an entry in both time tables. Medals above the rank are
    // scaled too, but stay inactive.
    for (size_t medal = 0; medal < _medals.size(); ++medal) {
        at(SOCKETS_AT.at(medal), tweens.Scale(_sockets[medal], 1, QUICK_SECONDS));
        at(MEDALS_AT.at(medal), tweens.Scale(_medals[medal], 1, QUICK_SECONDS));
    }
    // Raised 0.6 seconds in, as the banner starts to open; the value and the medals are still to
    // come, the last medal ending at 1.25 seconds.
    entrance.InsertCallback(ANIM_DELAY + BANNER_AT, [this] { OnAnimationComplete(); });
}

} // namespace Quillon::Kinetra
