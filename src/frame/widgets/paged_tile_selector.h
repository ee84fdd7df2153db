#pragma once

#include "engine/ui/widgets.h"

namespace Quillon::Kinetra {

/// A tile that takes its place in the screen reader's order from its slot.
class IAccessibleTile {
public:
    virtual void SetAccessibilityOrder(int pOrder) = 0;

protected:
    ~IAccessibleTile() = default;
};

/// Shows tiles a page at a time, with buttons that wrap around and a dot for each page. The owner calls Reset, then
/// AddTile for each tile, then Initialize.
///
/// Its template gives a "tileSlot" for each tile of a page and, for each page there may be, a "basePageIndicator" and
/// an "activePageIndicator". Tiles take the size of their slot and follow it when the screen turns. A template that
/// lacks any of its parts is an error when it loads; the selector then shows no tiles and destroys those it is given.
class PagedTileSelector final : public Component {
public:
    /// Destroys the tiles and returns to one empty page.
    void Reset();
    /// When all pages are full, the oldest tile is destroyed.
    void AddTile(const ObjectRef& pTile);
    void RemoveTile(const ObjectRef& pTile);
    void RemoveAllTiles();
    /// Lays out the first page.
    void Initialize();

    /// Pages count from 1. Ignored while a change is running.
    void ChangePage(int pPage);
    void NextPageButtonSelected();
    void PrevPageButtonSelected();

    int CurrentPage() const { return _currentPage; }
    int ActivePages() const;
    /// The parent of all tiles.
    SceneObject& TileParent() const { return _tileParent ? *_tileParent : Object(); }
    const Handle<Button>& NextButton() const { return _nextPageButton; }
    const Handle<Button>& PrevButton() const { return _prevPageButton; }

private:
    enum class PagedTileAnimationDirection { LeftIn, LeftOut, RightIn, RightOut };

    void OnCreated() override;
    void OnLateUpdate(float pDeltaTime) override;

    int TilesPerPage() const { return static_cast<int>(_tileSlots.size()); }
    SceneObject* TileAt(int pPage, int pSlot) const;
    void PutInSlot(SceneObject& pTile, int pSlot);
    void AnimateTile(SceneObject& pTile, PagedTileAnimationDirection pDirection, int pSlot);

    BoundList<SceneObject> _tileSlots{this, "tileSlot"};
    BoundList<SceneObject> _basePageIndicators{this, "basePageIndicator"};
    BoundList<SceneObject> _activePageIndicators{this, "activePageIndicator"};
    Bound<SceneObject> _leftTileOutPosition{this, "leftTileOutPosition"};
    Bound<SceneObject> _rightTileOutPosition{this, "rightTileOutPosition"};
    Bound<SceneObject> _tileParent{this, "tileParent"};
    Bound<Button> _nextPageButton{this, "nextPageButton"};
    Bound<Button> _prevPageButton{this, "prevPageButton"};

    std::vector<Handle<SceneObject>> _tileRects;
    /// The template has all the parts.
    bool _whole = false;
    int _currentPage = 1;
    bool _animating = false;
};

} // namespace Quillon::Kinetra
