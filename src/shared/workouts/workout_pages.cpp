/*
 * Spreads the cards over the pages and slides from one page to the next. Deal assigns the cards
 * whenever one is added or the device is turned, and ends in Settle, which puts the pages, arrows
 * and dots into their resting state for the current index. MoveToPage starts from that state, runs
 * two tweens in one scope, and settles again when the new page arrives. OnLateUpdate keeps the
 * cards at the cell's size in between.
 */
#include "shared/workouts/workout_pages.h"

#include "engine/input/input.h"
#include "engine/input/screen_reader.h"
#include "frame/orientation.h"
#include "frame/widgets/buttons.h"

#include <fmt/format.h>

namespace Quillon::Kinetra {
namespace {

constexpr float SLIDE_SCREEN_WIDTHS = 1.5f;
constexpr int NO_DOT = -1;

} // namespace

void WorkoutPages::OnCreated() {
    WireButton(*this, _prevButton, "", [this] { MoveToPage(_currentPageIndex - 1); });
    WireButton(*this, _nextButton, "", [this] { MoveToPage(_currentPageIndex + 1); });
    OrientationManager::OrientationChanged().Add(*this, [this](DeviceOrientation) { Deal(); });
    Deal();
}

void WorkoutPages::OnLateUpdate(float) {
    // The cell can change size without a new deal, so its size is compared after each update and
    // the cards are touched only on a difference.
    if (_cell->Size() != _cardSize)
        FitCards();
}

void WorkoutPages::Add(const ObjectRef& pCard) {
    _cards.emplace_back(*pCard);
    Deal();
}

SceneObject* WorkoutPages::FirstCard() const {
    return _cards.empty() ? nullptr : _cards[_currentPageIndex * _currentButtonsPerPage].Get();
}

int WorkoutPages::PageCount() const {
    // Rounds up: nine cards make three pages at 3 or at 4 per page, and no cards make none.
    return (static_cast<int>(_cards.size()) + _currentButtonsPerPage - 1) / _currentButtonsPerPage;
}

void WorkoutPages::Deal() {
    _currentButtonsPerPage = OrientationManager::IsPortrait() ? PORTRAIT_BUTTONS_PER_PAGE : LANDSCAPE_BUTTONS_PER_PAGE;
    // Turning can leave fewer pages: seven cards fill three in landscape but two in portrait, so
    // index 2 becomes 1. The inner max keeps the upper bound at 0 when there are no cards.
    _currentPageIndex = std::clamp(_currentPageIndex, 0, std::max(PageCount() - 1, 0));
    _dotCount = PageCount();
    for (size_t i = 0; i < _cards.size(); ++i) {
        _cards[i]->SetParent(_pages.at(i / _currentButtonsPerPage).Get());
        // Moving each card to the end in turn leaves every page in the order of the list, whatever
        // was there before.
        _cards[i]->SetAsLastSibling();
    }
    FitCards();
    Settle();
}

void WorkoutPages::FitCards() {
    _cardSize = _cell->Size();
    for (const auto& card : _cards)
        card->SetSize(_cardSize);
}

void WorkoutPages::Settle() {
    // Ends a slide under way first, or its tweens would go on moving the pages that are put back
    // here.
    _slide.Reset();
    for (int i = 0; i < std::ssize(_pages); ++i) {
        _pages[i]->SetOffset({});
        _pages[i]->SetActive(i == _currentPageIndex);
    }
    _litDot = _currentPageIndex;
    _prevButton->SetActive(_currentPageIndex > 0);
    _nextButton->SetActive(_currentPageIndex < PageCount() - 1);
    OnPageShown();
}

void WorkoutPages::MoveToPage(int pIndex) {
    if (pIndex < 0 || pIndex == _currentPageIndex || pIndex >= PageCount())
        return;
    // Brings a slide that is still running to its end state, so that the new one starts with a
    // single page, at offset zero.
    Settle();
    _prevButton->SetActive(false);
    _nextButton->SetActive(false);
    _litDot = NO_DOT;

    // Going forward the distance is positive: on a canvas 1000 wide the old page leaves to -1500
    // while the new one comes in from 1500. Going back swaps the signs.
    const float distance = SLIDE_SCREEN_WIDTHS * Screen::CanvasSize().x * (pIndex > _currentPageIndex ? 1.f : -1.f);
    const TweenFactory tweens(_slide);
    tweens.Offset(_pages[_currentPageIndex], Axis::X, -distance, PAGE_ANIMATE_TIME);
    // Changed at the start of the slide, so a deal in the middle of it settles on the new page.
    _currentPageIndex = pIndex;
    _pages[pIndex]->SetActive(true);
    _pages[pIndex]->SetOffset({distance, 0});
    tweens.Offset(_pages[pIndex], Axis::X, 0, PAGE_ANIMATE_TIME).OnComplete([this] {
        Settle();
        AnnouncePage();
    });
}

void WorkoutPages::AnnouncePage() {
    // The arrow that was pressed has been away, so the focus needs a new home.
    ScreenReader::Focus(FirstCard());
    // The keyboard needs something selected: the first card if it can be, otherwise whichever
    // arrow Settle has just left showing, the next one first.
    if (Selection::KeyboardMode()) {
        Selectable* card = FirstCard()->GetComponent<Selectable>();
        (card ? card : _nextButton->Object().ActiveSelf() ? _nextButton.Get() : _prevButton.Get())->Select();
    }
    ScreenReader::Say(fmt::format("Page {0} of {1}", _currentPageIndex + 1, PageCount()));
}

} // namespace Quillon::Kinetra
