#pragma once

#include "frame/views/view.h"
#include "shared/achievement_item.h"

namespace Quillon::Kinetra {

/// One page of tiles, which it brings in one after another.
class PageAnimationHandler final : public Component {
public:
    void AddAchievementItem(AchievementItem& pItem);
    void StartAnimation();
    /// Also hides the tiles.
    void ResetAnimation();
    const Handle<AchievementItem>& FirstItem() const { return _items.front(); }

    /// The last tile has come in.
    Event<> OnAnimationComplete;

private:
    std::vector<Handle<AchievementItem>> _items;
    Scope _run;
};

class ViewAchievementsMediator final : public ViewMediator {
public:
    explicit ViewAchievementsMediator(View& pView);
};

/// All achievements, three to a page.
class ViewAchievements final : public ViewOf<ViewAchievementsMediator> {
    void OnEnterUse() override;
    void BuildPages();
    void MoveToPage(int pIndex);
    void OnPageChanged();
    void ShowArrows();

    Bound<Button> _prevButton{this, "prevButton"};
    Bound<Button> _nextButton{this, "nextButton"};
    Bound<SceneObject> _pageRoot{this, "pageRoot"};
    Property<int> _pageCount{this, "pageIndicators.count"};
    Property<int> _litIndicator{this, "pageIndicators.current"};

    std::vector<Handle<PageAnimationHandler>> _pages;
    int _currentPageIndex = 0;
    /// A page is coming in, and the arrows wait for it.
    bool _turning = false;
};

} // namespace Quillon::Kinetra
