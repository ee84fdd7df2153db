/*
 * Shows a child's results as one graph per exercise and slides from graph to graph. LoadUser fills
 * the whole view, both on opening and after another child is chosen. The arrows, through TurnPage,
 * and the focus, through OnUpdate, both move the view with SetLandscapePage, so the page, the
 * arrows and the slide stay in step.
 */
#include "workouts/charts/view_fitness_charts.h"

#include "data/user_proxy.h"
#include "shared/user_selection_tokens.h"
#include "shared/workouts/workout_tokens.h"
#include "workouts/entrances.h"

namespace Quillon::Kinetra {
namespace {

constexpr float SLIDE_SECONDS = 0.5f;

} // namespace

ViewFitnessChartsMediator::ViewFitnessChartsMediator(View& pView) : ViewMediatorOf(pView) {
    // The child is looked up at the press, so the dashboard gets the one chosen last and not the
    // one the view was opened with.
    OnHUDButton(HUDButton::Back, [this] { RequestLoadView(ViewName::ViewParentDashboard, GetView().CurrentUser()); });
}

void ViewFitnessCharts::OnEnterUse() {
    const auto request = Token()->Body.ValueOr(ViewFitnessChartsTokenBody());
    _userList = request.userList;
    Wire(_prevGraphButton, "", [this] { TurnPage(-1); });
    Wire(_nextGraphButton, "", [this] { TurnPage(1); });
    Wire(_avatarButton, "", [this] { ChooseChild(); });
    _prevGraphButton->SetActive(false);

    // A graph is given a Selectable if it has none, so that the links below have something to lead
    // to.
    const Handle<Selectable> firstGraph = _graphs.front()->Object().GetOrAddComponent<Selectable>();
    AddExplicitNavigation(TopBar::Get().BackButton, nullptr, firstGraph, nullptr, _avatarButton);
    AddExplicitNavigation(_avatarButton, nullptr, firstGraph, TopBar::Get().BackButton, nullptr);
    LoadUser(request.currentUser);
}

void ViewFitnessCharts::LoadUser(const UserDataPtr& pUser) {
    // A request without a child leaves the view as it is.
    if (!pUser)
        return;
    _currentUser = pUser;
    _childName = pUser->Nickname;
    // Named as the dashboard calls it, with the title that it shows: the child's name, or else its own.
    NameScreen(pUser->Nickname.empty() ? "Fitness results" : "Fitness charts of " + pUser->Nickname);
    _avatarButtonVisual->InitializeAvatar(AppearanceOf(*pUser), pUser->Index);
    // Graphs are matched to exercises by position, so their order has to be that of the enum.
    for (const auto type : EnumValues<Defines::FitnessAssessmentType>())
        _graphs.at(static_cast<size_t>(type))->SetupGraph(pUser->AssessmentData, type);
}

void ViewFitnessCharts::ChooseChild() {
    if (_userList.size() <= 1)
        return;
    const auto onChosen = [this](const PopupToken& pToken) {
        const auto* response = pToken.ResponseBody.As<PopupUserSelectionResponse>();
        // A cancelled or empty selection keeps the current child; front() may not be called on an
        // empty list.
        if (response && !response->wasCanceled && !response->selectedUsers.empty())
            LoadUser(response->selectedUsers.front());
    };
    Mediator::RequestPopup(PopupName::PopupUserSelection, WhileAlive(Use(), onChosen),
                           PopupUserSelectionRequestBody{.headerText = "SELECT CHILD", .userDataList = _userList});
}

void ViewFitnessCharts::TurnPage(int pBy) {
    const int page = std::clamp(_currentLandscapePage + pBy, 0, LastPage());
    SetLandscapePage(page);
    // On the first and last page one arrow is hidden, possibly the one just pressed, so the focus
    // is offered to the other.
    if (page == 0 || page == LastPage())
        OfferFocus(page == 0 ? *_nextGraphButton : *_prevGraphButton);
}

void ViewFitnessCharts::SetLandscapePage(int pPage) {
    _currentLandscapePage = pPage;
    _prevGraphButton->SetActive(pPage > 0);
    _nextGraphButton->SetActive(pPage < LastPage());
    // The old slide is stopped so that two do not write _slide at once. The new one starts from
    // where _slide stands: a press at 0.4 carries on from there without a jump. OutBack swings a
    // little past the target before it settles.
    _sliding.Kill();
    _sliding = Tweens()
                   .Value(_slide, static_cast<float>(pPage), SLIDE_SECONDS, [this](float pValue) { _slide = pValue; })
                   .Ease(Ease::OutBack);
}

// The graph that the keyboard or the screen reader has reached is brought into view.
void ViewFitnessCharts::OnUpdate(float) {
    const SceneObject* focus = Selection::Current();
    if (!IsInUse() || !focus || !(Selection::KeyboardMode() || ScreenReader::IsEnabled()))
        return;
    const Handle<FitnessGraph> graph = focus->GetComponentInParent<FitnessGraph>();
    // Acts only when the focus reaches another graph; otherwise every frame would restart the
    // slide and undo a turn made with the arrows. Leaving the graphs stores null, so coming back
    // to the same one counts as new.
    if (std::exchange(_focusedGraph, graph) == graph || !graph)
        return;
    const auto page = static_cast<int>(std::ranges::find(_graphs, graph) - _graphs.begin());
    SetLandscapePage(page);
    // The page as a share of the scroll range: with a last page of 2, page 1 scrolls half way. The
    // casts keep this from being a whole-number division.
    _portraitScrollView->SetScrollPosition(_portraitScrollView->MaxScrollPosition() *
                                           (static_cast<float>(page) / static_cast<float>(LastPage())));
}

} // namespace Quillon::Kinetra
