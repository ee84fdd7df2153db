/*
 * Shows two pages of activity cards that slide sideways, and opens a popup or the step flow for
 * the card pressed. Page changes from the arrows, the page button and swipes all meet in GoToPage,
 * and FinishPageSwap completes them once the slide ends. OpenPopup shares the _buttonsEnabled
 * switch with them, so a slide and a popup keep each other out.
 */
#include "workouts/check_in/view_self_reporting.h"

#include "data/user_proxy.h"
#include "engine/input/input.h"
#include "services/steps/pocket_rewards_data.h"
#include "services/web/age_gate_tokens.h"
#include "shared/input/swipe_input.h"
#include "workouts/entrances.h"

namespace Quillon::Kinetra {
namespace {

using Activity = Defines::SelfReportingActivity;

constexpr int FIRST_PAGE = 0;
constexpr int SECOND_PAGE = 1;
constexpr int NO_DOT = -1;
constexpr float PAGE_SECONDS = 0.5f;
/// Where each page waits, in screen widths.
constexpr std::array PARKED{-2.5f, 2.f};
/// As a share of the screen's height.
constexpr float SWIPE_THRESHOLD = 0.15f;

void StartStepsFlow() {
    if (Mediator::GetUserProxy()->IsOfAge()) {
        Mediator::RequestLoadView(ViewName::ViewPocketReward);
        return;
    }
    const auto gate = std::make_shared<PopupAgeGate_Token>();
    gate->BodyCopy = "In order for you to get extra play points for being active, we'll need to make sure we can "
                     "track your steps!";
    // The step reward looks at the stored answer itself.
    gate->Callback = [](bool) { Mediator::RequestLoadView(ViewName::ViewPocketReward); };
    Mediator::RequestPopup(gate);
}

} // namespace

void ViewSelfReporting::OnEnterUse() {
    SetupButtons();
    Wire(_prevButton, "", [this] { GoToPage(FIRST_PAGE); });
    Wire(_nextButton, "", [this] { GoToPage(SECOND_PAGE); });
    Wire(_pageButton, "", [this] { GoToPage(_page == FIRST_PAGE ? SECOND_PAGE : FIRST_PAGE); });
    // A screen reader uses swipes to move between controls, so with one on the pages turn by
    // button alone.
    if (!ScreenReader::IsEnabled())
        ArmSwipe();
    _pages[SECOND_PAGE]->SetActive(false);
    GoToPage(FIRST_PAGE);
}

void ViewSelfReporting::SetupButtons() {
    const UserProxy& user = *Mediator::GetUserProxy();
    // Read once for this visit. The step flow leaves for another view, and coming back runs
    // OnEnterUse again.
    const bool stepsClaimed = Scene::FindComponent<PocketRewardsData>()->FitnessManager().HasCheckedToday(user);
    _buttons.front()->SetupSteps(user.TotalStepsAllTime(), [this, stepsClaimed] {
        if (stepsClaimed)
            OpenPopup(PopupName::PopupAlreadyClaimed, {}, *_buttons.front());
        else
            StartStepsFlow();
    });

    size_t next = 1;
    for (const Activity activity : EnumValues<Activity>()) {
        if (activity == Activity::Steps || activity == Activity::MAX)
            continue;
        // Button 0 holds the steps, so the others start at 1. The list needs a button for each
        // enumerator other than MAX.
        const Handle<SelfReportingButton> button = _buttons.at(next++);
        button->Setup(activity, [this, activity, button] {
            // Asked at each press, not at setup, because a report made in the popup starts the
            // multiplier while this view stays open.
            if (Mediator::GetUserProxy()->IsPointMultiplierActive())
                OpenPopup(PopupName::PopupAlreadyClaimed, "activity", *button);
            else
                OpenPopup(PopupName::PopupSelfReporting, activity, *button);
        });
    }
}

void ViewSelfReporting::ArmSwipe() {
    auto& swipe = Object().GetOrAddComponent<SwipeInput>();
    swipe.Initialize(SWIPE_THRESHOLD);
    swipe.OnSwipeComplete.Add(Use(), [this](InputDirection pDirection, Vec3) {
        if (pDirection == InputDirection::Left && _page == FIRST_PAGE)
            GoToPage(SECOND_PAGE);
        else if (pDirection == InputDirection::Right && _page == SECOND_PAGE)
            GoToPage(FIRST_PAGE);
    });
}

void ViewSelfReporting::GoToPage(int pPage) {
    // Turns away calls during a slide or under a popup. The arrows and the swipe rely on this
    // check, since SetButtonsEnabled leaves them as they are.
    if (!_buttonsEnabled)
        return;
    SetButtonsEnabled(false);
    _page = pPage;
    _litDot = NO_DOT;
    (pPage == FIRST_PAGE ? _prevButton : _nextButton)->SetActive(false);

    // On a canvas 1000 wide, page 0 waits at -2500 and page 1 at 2000.
    const auto parked = [](int pWhich) { return PARKED.at(pWhich) * Screen::CanvasSize().x; };
    // A page still in view keeps its place; a hidden one is put at its parking spot before it
    // slides in.
    if (!_pages[pPage]->ActiveSelf())
        _pages[pPage]->SetOffset({parked(pPage), 0});
    _pages[pPage]->SetActive(true);
    const int other = SECOND_PAGE - pPage;
    Tweens().Offset(_pages[other], Axis::X, parked(other), PAGE_SECONDS);
    Tweens().Offset(_pages[pPage], Axis::X, 0, PAGE_SECONDS).OnComplete([this] { FinishPageSwap(); });
}

void ViewSelfReporting::FinishPageSwap() {
    _pages[SECOND_PAGE - _page]->SetActive(false);
    _litDot = _page;
    _prevButton->SetActive(_page == SECOND_PAGE);
    _nextButton->SetActive(_page == FIRST_PAGE);
    // Enabled before the focus is offered, so that the focus goes to a card that can be pressed.
    SetButtonsEnabled(true);
    OfferFocus(_pages[_page]->GetComponentInChildren<SelfReportingButton>()->GetButton());
    ScreenReader::Say(fmt::format("Check In Page {0} of {1}", _page + 1, _pages.size()));
}

void ViewSelfReporting::SetButtonsEnabled(bool pEnabled) {
    _buttonsEnabled = pEnabled;
    SendNotification(pEnabled ? Notifications::PERSISTENT_HUD_SHOW_ELEMENTS
                              : Notifications::PERSISTENT_HUD_HIDE_ELEMENTS,
                     HUDButtons{HUDButton::Back});
    for (const auto& button : _buttons)
        button->GetButton().SetInteractable(pEnabled);
    _pageButton->SetInteractable(pEnabled);
}

void ViewSelfReporting::OpenPopup(PopupName pPopup, Body pBody, SelfReportingButton& pPressed) {
    SetButtonsEnabled(false);
    // Holds a handle, because the callback runs after this call has returned. The focus then goes
    // back to the card that was pressed.
    const auto onClosed = [this, pressed = Handle<SelfReportingButton>(pPressed)](const PopupToken&) {
        SetButtonsEnabled(true);
        OfferFocus(pressed->GetButton());
    };
    Mediator::RequestPopup(pPopup, WhileAlive(Use(), onClosed), std::move(pBody));
}

} // namespace Quillon::Kinetra
