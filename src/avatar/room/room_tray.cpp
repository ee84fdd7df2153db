/*
 * Lays a tab's items out as pages of thumbnails, slides between them and keeps pictures near the
 * page shown. Build makes the pages and marks the chosen item, and swipes, presses and keyboard
 * focus then lead to MoveToPage. Pictures load only after a slide has ended: MovementFinished
 * fills the queue and ProcessLoadingQueue works through it one page at a time. Page numbers index
 * _pages, so Clear has to drop the queue and the loading page together with the pages.
 */
#include "avatar/room/room_tray.h"

#include "engine/input/input.h"
#include "frame/top_bar.h"
#include "frame/widgets/accessibility.h"
#include "frame/widgets/buttons.h"

namespace Quillon::Kinetra {
namespace {

constexpr std::string_view TWEEN_ID_PAGEMOVEMENT = "TWEEN_ID_PAGEMOVEMENT";
constexpr float INPUT_BLOCK_SECONDS = 0.3f;
/// What has faded out altogether would be lost to the keyboard and the screen reader.
constexpr float FAINTEST = 0.02f;

} // namespace

void RoomTray::OnCreated() {
    // MoveToPage ignores a page that does not exist, so swiping past either end needs no check
    // here.
    _scroll->OnSwipeLeft.Add(*this, [this] { MoveToPage(_currentPage - 1); });
    _scroll->OnSwipeRight.Add(*this, [this] { MoveToPage(_currentPage + 1); });
}

void RoomTray::Build(const TrayTab& pTab, const Handle<Button>& pWayOut) {
    Clear();
    _layout = TrayLayout::For(pTab.metrics, Screen::CanvasSize().x, Screen::IsPortrait());
    _row->SetWidth(_layout.PageWidth());
    _scroll->PageWidth = _layout.PageWidth();

    Handle<Button> previous;
    for (int index = 0; const TrayItem& item : pTab.items) {
        if (index % _layout.perPage == 0)
            _pages.push_back(pTab.makePage());
        GenericPageComponent& selector = _pages.back()->AddItemToPage(*_row, item);
        selector.Object().SetWidth(_layout.slotWidth);
        // With 3 slots to a page, the item at index 7 belongs to page 7 / 3 = 2.
        Connect(selector, index++ / _layout.perPage);

        const Handle<Button>& button = selector.GetButton();
        SetExplicitNavigation(button, TopBar::Get().BackButton, pWayOut, previous ? previous : pWayOut, nullptr);
        // The link forward can only be added now, since this button did not exist when the
        // previous one was set up.
        AddExplicitNavigation(previous, nullptr, nullptr, nullptr, button);
        previous = button;
    }

    _chosenId = pTab.chosenId;
    Mark(_chosenId, true);
    // PageOf gives -1 for a chosen id that is not in the tab, and the tray then starts at page 0.
    MoveToPage(std::max(PageOf(_chosenId), 0));
}

void RoomTray::Clear() {
    _movement.Kill();
    _pageLoadingQueue.clear();
    _currentLoadingPage = -1;
    _pages.clear();
}

void RoomTray::Connect(GenericPageComponent& pSelector, int pPage) {
    Button& button = *pSelector.GetButton();
    _scroll->Watch(button);
    button.OnClick.Add(pSelector, [this, &pSelector, pPage] { Press(pSelector, pPage); });
    button.OnSelect.Add(pSelector, [this, pPage] {
        // Focus turns the page only for the keyboard or the screen reader. For other input, Press
        // does it.
        const bool leadsTheWay = ScreenReader::IsActive() || AccessibilityHighlightControl::UsingKeyboard();
        if (leadsTheWay && pPage != _currentPage)
            MoveToPage(pPage);
    });
}

void RoomTray::Press(GenericPageComponent& pSelector, int pPage) {
    if (_scroll->WasDragged() || !pSelector.TakesClicks())
        return;
    // A thumbnail that takes clicks brings its page forward even if the press then changes
    // nothing, because it is chosen, locked or inside the input block.
    if (pPage != _currentPage)
        MoveToPage(pPage);
    if (_inputBlock.IsActive())
        return;
    if (pSelector.IsSelected() || pSelector.IsLocked())
        return OnPressedInVain();

    // The empty call serves as a timer: while it is pending, _inputBlock is active and further
    // choices are dropped.
    _inputBlock = Tweens().DelayedCall(INPUT_BLOCK_SECONDS, [] {});
    const int previous = std::exchange(_chosenId, pSelector.ID());
    Mark(_chosenId, true);
    Mark(previous, false);
    OnChosen(_chosenId);
}

void RoomTray::Mark(int pId, bool pSelected) {
    if (const int page = PageOf(pId); HasPage(page))
        _pages[page]->Mark(*_pages[page]->GetSelector(pId), pSelected);
}

int RoomTray::PageOf(int pId) const {
    const auto found = std::ranges::find_if(_pages, [pId](const auto& pPage) { return pPage->GetSelector(pId); });
    return found == _pages.end() ? -1 : static_cast<int>(found - _pages.begin());
}

void RoomTray::MoveToPage(int pPage) {
    if (!HasPage(pPage))
        return;
    _currentPage = pPage;
    _pageLoadingQueue.clear();
    // A page caught in the middle of loading is unloaded, and MovementFinished queues it again if
    // it is still near.
    if (const int loading = std::exchange(_currentLoadingPage, -1); HasPage(loading))
        _pages[loading]->UnloadPage();

    const int items = _pages[pPage]->NumberOfObjects();
    // A short page is shifted so that its last item ends where a full page would. With 4 slots of
    // 310 and 2 items on page 2, the offset is (4 - 2) * 310 - 2 * 1240 = -1860.
    _scroll->restPosition = _layout.RestPosition(pPage, items);
    _scroll->exteriorMovement = true;
    _movement.Kill();
    _movement = Tweens()
                    .Offset(_row, Axis::X, _scroll->restPosition, items * TrayLayout::SECONDS_PER_SLOT)
                    .Ease(Ease::OutBack)
                    .Id(TWEEN_ID_PAGEMOVEMENT)
                    .OnComplete([this] { MovementFinished(); });
}

void RoomTray::MovementFinished() {
    _scroll->exteriorMovement = false;
    for (int page = 0; HasPage(page); ++page)
        if (std::abs(page - _currentPage) > 1)
            _pages[page]->UnloadPage();
    ReleaseUnusedAssets();

    // The page in view loads first, then the next one, then the one before. At page 0 the queue is
    // 0, 1.
    for (const int page : {_currentPage, _currentPage + 1, _currentPage - 1})
        if (HasPage(page))
            _pageLoadingQueue.push_back(page);
    ProcessLoadingQueue();
}

void RoomTray::ProcessLoadingQueue() {
    if (_pageLoadingQueue.empty())
        return;
    _currentLoadingPage = _pageLoadingQueue.front();
    _pageLoadingQueue.pop_front();
    _pages[_currentLoadingPage]->Load([this] {
        // Cleared before the event, so that a handler that moves the tray does not unload the page
        // that has just finished.
        _currentLoadingPage = -1;
        OnPageLoaded();
        ProcessLoadingQueue();
    });
}

// In landscape, thumbnails fade as they slide under the tabs.
void RoomTray::OnLateUpdate(float /*pDeltaTime*/) {
    if (Screen::IsPortrait())
        return;
    const float inner = _innerFade->Position().x;
    const float outer = _outerFade->Position().x;
    // Alpha rises from the outer marker to the inner one. With outer at 100 and inner at 300, a
    // thumbnail at 150 gets 50 / 200 = 0.25.
    for (const int page : {_currentPage - 1, _currentPage, _currentPage + 1})
        if (HasPage(page))
            for (const auto& selector : _pages[page]->Buttons())
                selector->Object().SetAlpha(
                    std::clamp((selector->Object().Position().x - outer) / (inner - outer), FAINTEST, 1.f));
}

} // namespace Quillon::Kinetra
