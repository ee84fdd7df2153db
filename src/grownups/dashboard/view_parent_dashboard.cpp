/*
 * Shows one child's records and lets a grown-up switch between children. Opening the view only
 * asks for the users; the reply reaches the mediator as a notification, and OnUserDataLoaded then
 * fills the row of players, picks a child and reports the view ready. SetUser is the one place
 * where the active child changes, whether by a press or by a reload, and it refills the three
 * strips. Arrow-key links depend on which slots are active and on the orientation, so they are
 * rebuilt when either may have changed.
 */
#include "grownups/dashboard/view_parent_dashboard.h"

#include "data/store/edits.h"
#include "data/user_proxy.h"
#include "engine/core/clock.h"
#include "frame/orientation.h"
#include "frame/top_bar.h"
#include "frame/widgets/buttons.h"
#include "grownups/navigation.h"
#include "grownups/simple_popups.h"
#include "shared/workouts/dashboard_tiles.h"
#include "shared/workouts/workout_tokens.h"

namespace Quillon::Kinetra {

namespace {

// A newer assessment than this brings up a warning, not a refusal.
constexpr int MONTHS_BETWEEN_ASSESSMENTS = 6;
/// Upright, the players stand in rows of so many.
constexpr size_t PORTRAIT_COLUMNS = 3;

// Takes the entries by value, so the sort leaves the user's own record in its order. The member
// pointer picks the time to sort by, and entries with equal times keep their relative order.
template <class Entry>
std::vector<Entry> OldestFirst(std::vector<Entry> pEntries, FileTime Entry::*pTime) {
    std::ranges::stable_sort(pEntries,
                             [&](const Entry& pLeft, const Entry& pRight) { return pLeft.*pTime < pRight.*pTime; });
    return pEntries;
}

// Empties the strip, adds a tile for each entry and calls Initialize once the tiles are in. The
// extra arguments are handed to each tile in turn, so they are passed as they are and not moved.
// An empty list leaves a strip without tiles.
template <class Tile>
void FillStrip(PagedTileSelector& pStrip, const auto& pEntries, auto... pSetupArguments) {
    pStrip.Reset();
    for (const auto& entry : pEntries) {
        Tile& tile = Tile::Create(pStrip.TileParent());
        tile.SetupTile(entry, pSetupArguments...);
        pStrip.AddTile(tile);
    }
    pStrip.Initialize();
}

} // namespace

ViewParentDashboardMediator::ViewParentDashboardMediator(View& pView) : ViewMediatorOf(pView) {
    Listen<UserList>(Notifications::DATA_MANAGER_USER_DATA_RETRIEVED,
                     [this](const UserList& pUsers) { GetView().OnUserDataLoaded(pUsers); });
    OnHUDButton(HUDButton::Back, ReturnToPlayerSelection);
    OnHUDButton(HUDButton::Settings, [] { RequestPopup(PopupName::PopupSettingsNoUser); });
    OnHUDButton(HUDButton::ParentSettings, [] { RequestLoadView(ViewName::ViewParentProfileManager); });
}

void ViewParentDashboard::OnEnterUse() {
    TopBar::Get().ResetNavigation();
    _players->OnUserSelected.Add(Use(), [this](const UserDataPtr& pUser) { SetUser(pUser); });
    Wire(_viewChartButton, "Charts", [this] {
        // The child and the list are read when the button is pressed, so the charts open for
        // whoever is selected then.
        Mediator::RequestLoadView(ViewName::ViewFitnessCharts, ViewFitnessChartsTokenBody{_activeUser, _users});
    });
    Wire(_newAssessmentButton, "New assessment", [this] { NewAssessmentButtonPressed(); });

    // Sent after the handlers above are attached, so the view is wired by the time the reply
    // selects a child.
    SendNotification(Notifications::DATA_MANAGER_GET_USER_DATA);
    Mediator::TrackEvent(AnalyticsToken(Analytics::PARENT_DASH_VISIT));
    FollowOrientation([this](DeviceOrientation) { LinkNavigation(); });
}

void ViewParentDashboard::OnUserDataLoaded(const UserList& pUsers) {
    _users = pUsers;
    _players->Show(_users);
    // From the highest slot down, the order in which the arrow keys pass through them. Each is one of a choice, and
    // says whether it is the one chosen.
    for (int index = 0; index < MAX_PLAYERS; ++index) {
        // Moving each slot to the front in ascending order reverses them: 0, then 1 0, then 2 1 0.
        _players->Slot(index).Object().SetAsFirstSibling();
        _players->Slot(index).SetSelectedState(_activeUser && _activeUser->Index == index);
    }
    // Has to follow Show, because the links take in only the slots that are active.
    LinkNavigation();

    const UserDataPtr wanted = _activeUser ? _activeUser : Token()->Body.AsShared<UserData>();
    // Looks the child up again by index, since a reload may bring new objects for the same
    // children. The child already active goes before the one named by the token, and if neither is
    // found the highest index is chosen.
    if (const UserDataPtr found = wanted ? Edits::FindUser(_users, wanted->Index) : nullptr)
        SetUser(found);
    else if (!_users.empty())
        SetUser(*std::ranges::max_element(_users, {}, &UserData::Index));
    // Called for an empty list as well. IsReadyAtOnce returns false, so the view must report for
    // itself.
    NotifyViewReady();
}

// The players from the highest slot down: upright in rows of three, on its side in one row. Above them the top bar's
// Back and parent-settings buttons, below them the recent activities' pager.
void ViewParentDashboard::LinkNavigation() {
    std::vector<Handle<Selectable>> players;
    for (int index = MAX_PLAYERS - 1; index >= 0; --index)
        if (_players->Slot(index).Object().ActiveSelf())
            players.emplace_back(_players->Slot(index).GetButton());
    if (players.empty())
        return;
    const TopBar& bar = TopBar::Get();
    // The four handles after the target are up, down, left and right; an empty one gives no link
    // that way.
    SetExplicitNavigation(bar.BackButton, {}, players.front(), {}, bar.ParentSettingsButton);
    SetExplicitNavigation(bar.ParentSettingsButton, {}, players.front(), bar.BackButton, {});

    const Handle<Selectable> pager = _activityPage->PrevButton();
    const size_t count = players.size();
    const bool portrait = OrientationManager::IsPortrait();
    // On its side the row is as wide as the number of players, so each i is below columns and the
    // same arithmetic yields a single row.
    const size_t columns = portrait ? PORTRAIT_COLUMNS : count;
    for (size_t i = 0; i < count; ++i) {
        const size_t column = i % columns;
        const Handle<Selectable> up = i < columns ? Handle<Selectable>(bar.ParentSettingsButton) : players[i - columns];
        // Upright with five players, number 1 goes down to number 4, but number 2 goes to the
        // pager because 2 + 3 is not below 5. Numbers 3 and 4 are in the second row and go to the
        // pager too.
        const Handle<Selectable> down = portrait && i < columns && i + columns < count ? players[i + columns] : pager;
        const Handle<Selectable> left = column == 0 ? nullptr : players[i - 1];
        // No link to the right at the end of a row or after the last player, so the right arrow
        // does not jump to the next row.
        const Handle<Selectable> right = column == columns - 1 || i + 1 == count ? nullptr : players[i + 1];
        SetExplicitNavigation(players[i], up, down, left, right);
    }
    // Up from the pager to the lowest slot; its other ways as the layout has them.
    SetExplicitNavigation(_activityPage->PrevButton(), players.back(), _fitnessAssessmentPage->PrevButton(), {},
                          _activityPage->NextButton());
    SetExplicitNavigation(_activityPage->NextButton(), players.back(), _fitnessAssessmentPage->NextButton(),
                          _activityPage->PrevButton(), {});
}

// Compares pointers, not indices: choosing the same record again does nothing, while a reloaded
// record for the same child is a new object and refills the strips.
void ViewParentDashboard::SetUser(const UserDataPtr& pUser) {
    if (pUser == _activeUser)
        return;
    // The old slot is cleared before the new one is set. After a reload both can be the same slot,
    // and the reverse order would leave it unselected.
    if (_activeUser)
        _players->Slot(_activeUser->Index).SetSelectedState(false);
    _activeUser = pUser;
    _players->Slot(pUser->Index).SetSelectedState(true);

    const auto& plan = pUser->ActivityPlan.compoundWorkoutList;
    _hasActivities = !pUser->ActivityData.empty();
    _hasAssessments = !pUser->AssessmentData.empty();
    _hasPlan = !plan.empty();
    // Pressed by the words that it shows, which follow the plan.
    Wire(_editActivityPlanButton, _editActivityPlanButton->GetText(),
         [this] { Mediator::RequestLoadView(ViewName::ViewParentActivityPlan, _activeUser); });
    // Activities and assessments are sorted by completion time; the plan further down keeps its
    // own order.
    FillStrip<ChildActivityTile>(*_activityPage,
                                 OldestFirst(pUser->ActivityData, &ChildActivityDataModel::activityCompletedTime));
    FillStrip<FitnessAssessmentTile>(
        *_fitnessAssessmentPage,
        OldestFirst(pUser->AssessmentData, &FitnessAssessmentDataModel::assessmentCompletedTime));
    // Whether today's plan is completed is worked out once and given to each of the plan's tiles.
    FillStrip<WorkoutTile>(*_activityPlanPage, plan, CompletedPlanToday(*pUser));
}

void ViewParentDashboard::NewAssessmentButtonPressed() {
    if (!_activeUser)
        return;
    // One recent entry is enough, wherever it stands in the list. An assessment completed on 10
    // March counts as too soon until the same time on 10 September.
    const bool tooSoon = std::ranges::any_of(_activeUser->AssessmentData, [](const FitnessAssessmentDataModel& pEntry) {
        return Time::Now() < pEntry.assessmentCompletedTime.toLocalTime().addMonths(MONTHS_BETWEEN_ASSESSMENTS);
    });
    // The assessment opens only if the warning is confirmed; IfConfirmed wraps the callback for
    // that.
    if (tooSoon)
        Mediator::RequestPopup(PopupName::PopupFitnessAssessmentHealthWarning,
                               IfConfirmed(Use(), [this] { OpenFitnessAssessment(); }));
    else
        OpenFitnessAssessment();
}

void ViewParentDashboard::OpenFitnessAssessment() {
    Mediator::RequestLoadView(ViewName::ViewFitnessAssessment, _activeUser);
}

} // namespace Quillon::Kinetra
