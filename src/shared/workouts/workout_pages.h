#pragma once

#include "engine/ui/widgets.h"

namespace Quillon::Kinetra {

/// Up to nine cards on sliding pages, with arrows and dots. Goes on Parts/WorkoutPages.
class WorkoutPages final : public Component {
public:
    static constexpr float PAGE_ANIMATE_TIME = 0.5f;
    static constexpr int LANDSCAPE_BUTTONS_PER_PAGE = 3;
    static constexpr int PORTRAIT_BUTTONS_PER_PAGE = 4;

    /// Takes the card over as the last one. From then on it has the size of a page's cell.
    void Add(const ObjectRef& pCard);
    /// Pages count from 0; one that does not exist is ignored.
    void MoveToPage(int pIndex);
    /// Of the page shown.
    SceneObject* FirstCard() const;

    /// Another page has come to rest, or the cards have been dealt anew.
    Event<> OnPageShown;

private:
    void OnCreated() override;
    void OnLateUpdate(float pDeltaTime) override;

    int PageCount() const;
    void Deal();
    void Settle();
    void FitCards();
    void AnnouncePage();

    BoundList<SceneObject> _pages{this, "page"};
    Bound<Button> _prevButton{this, "prevButton"};
    Bound<Button> _nextButton{this, "nextButton"};
    Bound<SceneObject> _cell{this, "cell"};
    Property<int> _dotCount{this, "pageCount"};
    Property<int> _litDot{this, "currentPage"};

    std::vector<Handle<SceneObject>> _cards;
    Scope _slide;
    Vec2 _cardSize;
    int _currentPageIndex = 0;
    int _currentButtonsPerPage = LANDSCAPE_BUTTONS_PER_PAGE;
};

} // namespace Quillon::Kinetra
