/*
 * Keeps tiles in one flat list and works out page and slot from a tile's index. AddTile only
 * stores a tile, inactive; Initialize counts the pages, shows dots and buttons if there is more
 * than one, and puts the first page in its slots. ChangePage then slides one page out and another
 * in, and a busy flag turns away further changes until that is over. Tweens carry this component's
 * id, so Reset can stop them together.
 */
#include "frame/widgets/paged_tile_selector.h"

#include "frame/widgets/buttons.h"
#include "frame/widgets/template_parts.h"

namespace Quillon::Kinetra {

namespace {

constexpr int FIRST_TILE_READING_ORDER = 5;
constexpr float SLIDE_SECONDS = 0.5f;
constexpr float BUSY_SECONDS = 0.6f;

// Converts to canvas units, the measure in which the slide offsets are applied.
float CanvasX(const Handle<SceneObject>& pObject) {
    return pObject->Position().x * SceneObject::CANVAS_UNITS_PER_WORLD_UNIT;
}

} // namespace

// A part that is missing altogether has been reported with its name already.
void PagedTileSelector::OnCreated() {
    // The odd quotes close and reopen the pair that ReportMissingPart puts around a part's name,
    // so the message reads 'activePageIndicator' for each of its 3 'basePageIndicator'.
    if (!_basePageIndicators.empty() && _activePageIndicators.size() != _basePageIndicators.size())
        ReportMissingPart(
            Object(),
            fmt::format("activePageIndicator' for each of its {} 'basePageIndicator", _basePageIndicators.size()),
            "PagedTileSelector");
    _whole = !_tileSlots.empty() && !_basePageIndicators.empty() &&
             _activePageIndicators.size() == _basePageIndicators.size() && _leftTileOutPosition &&
             _rightTileOutPosition && _tileParent && _nextPageButton && _prevPageButton;
    if (!_whole) {
        SetEnabled(false);
        return;
    }
    // The empty name gives the click sound without speech.
    WireButton(*this, _nextPageButton, {}, [this] { NextPageButtonSelected(); });
    WireButton(*this, _prevPageButton, {}, [this] { PrevPageButtonSelected(); });
    Reset();
}

void PagedTileSelector::OnLateUpdate(float) {
    // Only the current page is followed here; tiles of other pages take their slot's size in
    // PutInSlot when they enter.
    for (int slot = 0; slot < TilesPerPage(); ++slot)
        if (SceneObject* tile = TileAt(_currentPage, slot); tile && tile->Size() != _tileSlots[slot]->Size())
            tile->SetSize(_tileSlots[slot]->Size());
}

void PagedTileSelector::Reset() {
    // Comes before the tiles are destroyed, because a slide's completion holds a reference to its
    // tile. It also stops the delayed call that clears _animating, hence the reset of that flag
    // below.
    TweenFactory::Kill(*this);
    RemoveAllTiles();
    if (!_whole)
        return;
    _animating = false;
    _currentPage = 1;
    for (const auto& indicator : _activePageIndicators) {
        indicator->SetAlpha(0);
        indicator->SetActive(false);
    }
    for (const auto& indicator : _basePageIndicators)
        indicator->SetActive(false);
    _nextPageButton->SetActive(false);
    _prevPageButton->SetActive(false);
}

void PagedTileSelector::AddTile(const ObjectRef& pTile) {
    if (!_whole) {
        pTile->DestroyImmediate();
        return;
    }
    // With 2 dots and 3 slots, the seventh tile pushes out the first. This keeps the page count
    // within the number of dots, on which the at() calls for the indicators rely.
    if (_tileRects.size() >= _basePageIndicators.size() * _tileSlots.size())
        RemoveTile(_tileRects.front());
    pTile->SetParent(_tileParent.Get());
    pTile->SetActive(false);
    _tileRects.emplace_back(*pTile);
}

void PagedTileSelector::RemoveTile(const ObjectRef& pTile) {
    std::erase(_tileRects, Handle<SceneObject>(pTile.Get()));
    if (pTile.Get())
        pTile->DestroyImmediate();
}

void PagedTileSelector::RemoveAllTiles() {
    while (!_tileRects.empty())
        RemoveTile(_tileRects.back());
}

int PagedTileSelector::ActivePages() const {
    if (!_whole)
        return 1;
    // Division rounded up: with 4 slots, 4 tiles give 3 / 4 + 1 = 1 page and 5 tiles give 4 / 4 +
    // 1 = 2. The max keeps an empty list at one page even when a page has a single slot.
    return std::max(static_cast<int>(_tileRects.size()) - 1, 0) / TilesPerPage() + 1;
}

void PagedTileSelector::Initialize() {
    if (!_whole)
        return;
    if (ActivePages() > 1) {
        for (int page = 0; page < ActivePages(); ++page) {
            _basePageIndicators.at(page)->SetActive(true);
            _activePageIndicators.at(page)->SetActive(true);
        }
        _activePageIndicators.front()->SetAlpha(1);
        _nextPageButton->SetActive(true);
        _prevPageButton->SetActive(true);
    }
    for (int slot = 0; slot < TilesPerPage(); ++slot)
        if (SceneObject* tile = TileAt(1, slot))
            PutInSlot(*tile, slot);
}

void PagedTileSelector::NextPageButtonSelected() {
    // With 3 pages, 2 leads to 2 % 3 + 1 = 3, and 3 leads to 3 % 3 + 1 = 1. With one page the
    // result is the current page, which ChangePage ignores.
    ChangePage(_currentPage % ActivePages() + 1);
}

void PagedTileSelector::PrevPageButtonSelected() {
    ChangePage(_currentPage > 1 ? _currentPage - 1 : ActivePages());
}

void PagedTileSelector::ChangePage(int pPage) {
    using enum PagedTileAnimationDirection;
    if (!_whole || _animating || pPage == _currentPage)
        return;
    if (pPage < 1 || pPage > ActivePages()) {
        Log::Error("page does not exist");
        return;
    }
    // Compares page numbers, not the button pressed, so wrapping from page 3 to 1 slides in the
    // backward direction.
    const bool forward = _currentPage < pPage;
    for (int slot = 0; slot < TilesPerPage(); ++slot) {
        if (SceneObject* leaving = TileAt(_currentPage, slot))
            AnimateTile(*leaving, forward ? LeftOut : RightOut, slot);
        if (SceneObject* entering = TileAt(pPage, slot))
            AnimateTile(*entering, forward ? RightIn : LeftIn, slot);
    }
    Tweens().Fade(_activePageIndicators.at(_currentPage - 1), 0, SLIDE_SECONDS).Id(*this);
    Tweens().Fade(_activePageIndicators.at(pPage - 1), 1, SLIDE_SECONDS).Id(*this);
    _currentPage = pPage;
    _animating = true;
    // Longer than the slide, so the leaving tiles are meant to be inactive before another change
    // can bring them back.
    Tweens().DelayedCall(BUSY_SECONDS, [this] { _animating = false; }).Id(*this);
}

SceneObject* PagedTileSelector::TileAt(int pPage, int pSlot) const {
    // With 4 slots, page 2 and slot 1 give index 5. Slots past the last tile give null, which is
    // how callers skip the gaps on a short page.
    const size_t index = (pPage - 1) * TilesPerPage() + pSlot;
    return index < _tileRects.size() ? _tileRects[index].Get() : nullptr;
}

void PagedTileSelector::PutInSlot(SceneObject& pTile, int pSlot) {
    pTile.SetSize(_tileSlots[pSlot]->Size());
    pTile.DockTo(_tileSlots[pSlot].Get());
    pTile.SetOffset({});
    pTile.SetActive(true);
    if (auto* accessible = pTile.GetComponent<IAccessibleTile>())
        accessible->SetAccessibilityOrder(FIRST_TILE_READING_ORDER + pSlot);
}

// A page slides as one row that keeps its spacing, until its last tile has reached the waiting position.
void PagedTileSelector::AnimateTile(SceneObject& pTile, PagedTileAnimationDirection pDirection, int pSlot) {
    using enum PagedTileAnimationDirection;
    // One distance serves the whole row. With slots at -300, 0 and 300 and the left position at
    // -900, away is -1200, so the last tile stops at -900 and the others further left.
    const float away = pDirection == LeftIn || pDirection == LeftOut
                           ? CanvasX(_leftTileOutPosition) - CanvasX(_tileSlots.back())
                           : CanvasX(_rightTileOutPosition) - CanvasX(_tileSlots.front());
    if (pDirection == LeftIn || pDirection == RightIn) {
        PutInSlot(pTile, pSlot);
        // Must follow PutInSlot, which sets the offset to zero. The tile starts displaced and
        // slides back to zero, its place in the slot.
        pTile.SetOffset({away, 0});
        Tweens().Offset(pTile, Axis::X, 0, SLIDE_SECONDS).Id(*this);
    } else {
        Tweens().Offset(pTile, Axis::X, away, SLIDE_SECONDS).Id(*this).OnComplete([&pTile] { pTile.SetActive(false); });
    }
}

} // namespace Quillon::Kinetra
