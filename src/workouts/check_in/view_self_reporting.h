#pragma once

#include "workouts/check_in/self_reporting_button.h"
#include "workouts/child_view_mediator.h"

namespace Quillon::Kinetra {

/// The daily check-in: two pages of everyday activities to report, and the way to the step reward.
class ViewSelfReporting final : public ViewOf<ChildViewMediator> {
    void OnEnterUse() override;
    void SetupButtons();
    void ArmSwipe();

    void GoToPage(int pPage);
    void FinishPageSwap();
    /// Also hides or shows the top bar's Back.
    void SetButtonsEnabled(bool pEnabled);
    /// With every button off until the popup has answered.
    void OpenPopup(PopupName pPopup, Body pBody, SelfReportingButton& pPressed);

    BoundList<SceneObject> _pages{this, "page"};
    /// The steps first, then the other activities by value.
    BoundList<SelfReportingButton> _buttons{this, "activityButton"};
    Bound<Button> _pageButton{this, "pageButton"};
    Bound<Button> _prevButton{this, "prevButton"};
    Bound<Button> _nextButton{this, "nextButton"};
    Property<int> _litDot{this, "currentPage"};

    int _page = 0;
    bool _buttonsEnabled = true;
};

} // namespace Quillon::Kinetra
