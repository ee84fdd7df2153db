/*
 * Declares the dashboard and its mediator, which work as a pair: the mediator receives the user
 * data and passes it to the view, which keeps the list and the chosen child.
 */
#pragma once

#include "frame/views/view.h"
#include "frame/widgets/paged_tile_selector.h"
#include "grownups/player_row.h"

namespace Quillon::Kinetra {

// Needed ahead of the mediator, whose base names the view, while the view's base in turn names the
// mediator.
class ViewParentDashboard;

class ViewParentDashboardMediator final : public ViewMediatorOf<ViewParentDashboard> {
public:
    explicit ViewParentDashboardMediator(View& pView);
};

/// The parent area's home: one child's activities, assessments and plan. The token's body may name the child.
class ViewParentDashboard final : public ViewOf<ViewParentDashboardMediator> {
public:
    // Public because the mediator calls it. It may run more than once, and a later call keeps the
    // chosen child if that index is still in the list.
    void OnUserDataLoaded(const UserList& pUsers);

private:
    void OnEnterUse() override;
    // The view counts as ready only when OnUserDataLoaded calls NotifyViewReady.
    bool IsReadyAtOnce() const override { return false; }

    void LinkNavigation();
    void SetUser(const UserDataPtr& pUser);
    void NewAssessmentButtonPressed();
    void OpenFitnessAssessment();

    Bound<PlayerRow> _players{this, "players"};
    Bound<PagedTileSelector> _activityPage{this, "activityPage"};
    Bound<PagedTileSelector> _fitnessAssessmentPage{this, "fitnessAssessmentPage"};
    Bound<PagedTileSelector> _activityPlanPage{this, "activityPlanPage"};
    Bound<Button> _viewChartButton{this, "viewChartButton"};
    Bound<Button> _newAssessmentButton{this, "newAssessmentButton"};
    Bound<Button> _editActivityPlanButton{this, "editActivityPlanButton"};
    // These three flags are set in SetUser from the chosen child's lists, before the strips are
    // refilled.
    Property<bool> _hasActivities{this, "hasActivities"};
    Property<bool> _hasAssessments{this, "hasAssessments"};
    Property<bool> _hasPlan{this, "hasPlan"};

    UserList _users;
    // Null until a child is first chosen. It shares ownership of the record, so the record lasts
    // even when _users is replaced.
    UserDataPtr _activeUser;
};

} // namespace Quillon::Kinetra
