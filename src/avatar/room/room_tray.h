#pragma once

#include "avatar/room/page_scroll.h"
#include "avatar/room/pages.h"
#include "avatar/room/tray_layout.h"

namespace Quillon::Kinetra {

/// What one tab of the tray shows.
struct TrayTab {
    TrayMetrics metrics;
    std::function<std::unique_ptr<GenericPage>()> makePage;
    std::vector<TrayItem> items;
    int chosenId = -1;
};

/// The row of thumbnails, which slides a page at a time. Only the page shown and its neighbours have their pictures.
class RoomTray final : public Component {
public:
    /// Replaces what the tray shows, and moves to the chosen item. The arrow keys leave the row for pWayOut.
    void Build(const TrayTab& pTab, const Handle<Button>& pWayOut);
    void Clear();

    int CurrentPage() const { return _currentPage; }
    const std::vector<std::unique_ptr<GenericPage>>& Pages() const { return _pages; }

    /// Another item than the chosen one was pressed, and is now marked.
    Event<int> OnChosen;
    /// The chosen item was pressed, or a locked one.
    Event<> OnPressedInVain;
    Event<> OnPageLoaded;

private:
    void OnCreated() override;
    void OnLateUpdate(float pDeltaTime) override;

    void Connect(GenericPageComponent& pSelector, int pPage);
    void Press(GenericPageComponent& pSelector, int pPage);
    void Mark(int pId, bool pSelected);
    int PageOf(int pId) const;
    bool HasPage(int pPage) const { return pPage >= 0 && pPage < std::ssize(_pages); }

    void MoveToPage(int pPage);
    void MovementFinished();
    void ProcessLoadingQueue();

    Bound<PageScroll> _scroll{this, ""};
    Bound<SceneObject> _row{this, "row"};
    Bound<SceneObject> _innerFade{this, "innerFade"};
    Bound<SceneObject> _outerFade{this, "outerFade"};

    std::vector<std::unique_ptr<GenericPage>> _pages;
    std::deque<int> _pageLoadingQueue;
    TrayLayout _layout;
    Tween _movement;
    Tween _inputBlock;
    int _currentPage = 0;
    int _currentLoadingPage = -1;
    int _chosenId = -1;
};

} // namespace Quillon::Kinetra
