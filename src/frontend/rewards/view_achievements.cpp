/*
 * Spreads the achievements over pages of three and shows one page at a time. BuildPages creates
 * the pages with their tiles hidden, and a page's StartAnimation brings its tiles in one by one.
 * MoveToPage hides the old page, starts the new one and blocks further turns until that page
 * reports its last tile; OnPageChanged then updates the indicator, arrows, speech and focus.
 */
#include "frontend/rewards/view_achievements.h"

namespace Quillon::Kinetra {

namespace {

constexpr int ACHIEVEMENTS_PER_PAGE = 3;
constexpr float ANIMATION_DELAY = 0.05f;

} // namespace

void PageAnimationHandler::AddAchievementItem(AchievementItem& pItem) {
    _items.emplace_back(pItem);
    pItem.ResetAnimation();
    pItem.SetActive(false);
}

void PageAnimationHandler::StartAnimation() {
    // A page can be started again while it is still coming in, as on a change of orientation.
    // Resetting first drops the delays and the listener that _run holds from the earlier start.
    ResetAnimation();
    float delay = 0;
    for (const auto& item : _items) {
        item->SetActive(true);
        // The three tiles of a full page start at 0, 0.05 and 0.1 seconds.
        TweenFactory(_run).DelayedCall(delay, [item] { item->StartAnimation(); });
        delay += ANIMATION_DELAY;
    }
    // Needs at least one tile. The last one starts last, so its end counts as the page's.
    _items.back()->OnAnimationComplete.AddOnce(_run, [this] { OnAnimationComplete(); });
}

void PageAnimationHandler::ResetAnimation() {
    _run.Reset();
    for (const auto& item : _items) {
        item->ResetAnimation();
        item->SetActive(false);
    }
}

ViewAchievementsMediator::ViewAchievementsMediator(View& pView) : ViewMediator(pView) {
    OnHUDButton(HUDButton::Back, [] { RequestLoadView(ViewName::ViewMyProfile); });
    OnHUDButton(HUDButton::Settings, [] { RequestPopup(PopupName::PopupSettings); });
}

void ViewAchievements::OnEnterUse() {
    Wire(_prevButton, {}, [this] { MoveToPage(_currentPageIndex - 1); });
    Wire(_nextButton, {}, [this] { MoveToPage(_currentPageIndex + 1); });
    BuildPages();
    ShowArrows();
    FollowOrientation([this](DeviceOrientation) { _pages[_currentPageIndex]->StartAnimation(); });
    _nextButton->Select();
}

void ViewAchievements::BuildPages() {
    for (const auto& [achievement, thresholds] : Defines::AchievementThresholds) {
        // Place 0 opens a page, so the table must begin with such an achievement and run on
        // without gaps. Value 4, for example, gives 4 % 3 = 1, the second tile of the second page.
        const int place = static_cast<int>(achievement) % ACHIEVEMENTS_PER_PAGE;
        if (place == 0)
            _pages.emplace_back(Templates::Instantiate<PageAnimationHandler>("UI/Rewards/AchievementPage", _pageRoot));
        auto& tile = Templates::Instantiate<AchievementItem>("UI/Rewards/AchievementTile", _pages.back());
        tile.SetTraversalOrder(place + 1);
        tile.SetAchievement(achievement, *Mediator::GetUserProxy(), false);
        _pages.back()->AddAchievementItem(tile);
    }
    _pageCount = static_cast<int>(_pages.size());
}

void ViewAchievements::MoveToPage(int pIndex) {
    if (_turning || pIndex < 0 || pIndex >= std::ssize(_pages) || pIndex == _currentPageIndex)
        return;
    // The arrows stay while the page comes in, pressing nothing, so that the focus stays on the one pressed.
    _turning = true;
    _pages[_currentPageIndex]->ResetAnimation();
    _currentPageIndex = pIndex;
    _litIndicator = -1;
    // Held by Use() and not by the page's _run, so the reset at the head of StartAnimation leaves
    // it in place.
    _pages[pIndex]->OnAnimationComplete.AddOnce(Use(), [this] { OnPageChanged(); });
    _pages[pIndex]->StartAnimation();
}

void ViewAchievements::OnPageChanged() {
    _turning = false;
    _litIndicator = _currentPageIndex;
    // Must precede the choice of focus below: on the last page it hides the next button, and the
    // focus goes to the previous one.
    ShowArrows();
    ScreenReader::Say(fmt::format("Page {0} of {1}", _currentPageIndex + 1, _pages.size()));
    (_nextButton->Object().ActiveSelf() ? _nextButton : _prevButton)->Select();
}

void ViewAchievements::ShowArrows() {
    // Null stands for an arrow that is not shown. The top bar's buttons then link to the other
    // arrow.
    const Handle<Button> prev = _currentPageIndex > 0 ? _prevButton.Get() : nullptr;
    const Handle<Button> next = _currentPageIndex + 1 < std::ssize(_pages) ? _nextButton.Get() : nullptr;
    _prevButton->SetActive(bool(prev));
    _nextButton->SetActive(bool(next));

    const TopBar& bar = TopBar::Get();
    SetExplicitNavigation(bar.BackButton, {}, prev ? prev : next, {}, bar.SettingsButton);
    SetExplicitNavigation(bar.SettingsButton, {}, next ? next : prev, bar.BackButton, {});
    SetExplicitNavigation(next, bar.SettingsButton, {}, prev, {});
    SetExplicitNavigation(prev, bar.BackButton, {}, {}, next);
}

} // namespace Quillon::Kinetra
