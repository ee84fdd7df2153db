#include "grownups/dashboard/view_parent_dashboard.h"

#include "data/store/edits.h"
#include "data/user_proxy.h"
#include "engine/core/clock.h"
#include "grownups/navigation.h"
#include "grownups/simple_popups.h"
#include "shared/workouts/dashboard_tiles.h"
#include "shared/workouts/workout_tokens.h"

namespace Quillon::Kinetra {

namespace {

constexpr int MONTHS_BETWEEN_ASSESSMENTS = 6;

template <class Entry>
std::vector<Entry> OldestFirst(std::vector<Entry> pEntries, FileTime Entry::*pTime) {
    std::ranges::stable_sort(pEntries,
                             [&](const Entry& pLeft, const Entry& pRight) { return pLeft.*pTime < pRight.*pTime; });
    return pEntries;
}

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
    Wire(_viewChartButton, "View charts", [this] {
        Mediator::RequestLoadView(ViewName::ViewFitnessCharts, ViewFitnessChartsTokenBody{_activeUser, _users});
    });
    Wire(_newAssessmentButton, "New assessment", [this] { NewAssessmentButtonPressed(); });
    Wire(_editActivityPlanButton, "Edit activity plan",
         [this] { Mediator::RequestLoadView(ViewName::ViewParentActivityPlan, _activeUser); });

    SendNotification(Notifications::DATA_MANAGER_GET_USER_DATA);
    Mediator::TrackEvent(AnalyticsToken(Analytics::PARENT_DASH_VISIT));
}

void ViewParentDashboard::OnUserDataLoaded(const UserList& pUsers) {
    _users = pUsers;
    _players->Show(_users);

    const UserDataPtr wanted = _activeUser ? _activeUser : Token()->Body.AsShared<UserData>();
    if (const UserDataPtr found = wanted ? Edits::FindUser(_users, wanted->Index) : nullptr)
        SetUser(found);
    else if (!_users.empty())
        SetUser(*std::ranges::max_element(_users, {}, &UserData::Index));
    NotifyViewReady();
}

void ViewParentDashboard::SetUser(const UserDataPtr& pUser) {
    if (pUser == _activeUser)
        return;
    if (_activeUser)
        _players->Slot(_activeUser->Index).SetSelectedState(false);
    _activeUser = pUser;
    _players->Slot(pUser->Index).SetSelectedState(true);

    const auto& plan = pUser->ActivityPlan.compoundWorkoutList;
    _hasActivities = !pUser->ActivityData.empty();
    _hasAssessments = !pUser->AssessmentData.empty();
    _hasPlan = !plan.empty();
    FillStrip<ChildActivityTile>(*_activityPage,
                                 OldestFirst(pUser->ActivityData, &ChildActivityDataModel::activityCompletedTime));
    FillStrip<FitnessAssessmentTile>(
        *_fitnessAssessmentPage,
        OldestFirst(pUser->AssessmentData, &FitnessAssessmentDataModel::assessmentCompletedTime));
    FillStrip<WorkoutTile>(*_activityPlanPage, plan, CompletedPlanToday(*pUser));
}

void ViewParentDashboard::NewAssessmentButtonPressed() {
    if (!_activeUser)
        return;
    const bool tooSoon = std::ranges::any_of(_activeUser->AssessmentData, [](const FitnessAssessmentDataModel& pEntry) {
        return Time::Now() < pEntry.assessmentCompletedTime.toLocalTime().addMonths(MONTHS_BETWEEN_ASSESSMENTS);
    });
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
