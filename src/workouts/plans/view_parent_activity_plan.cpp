/*
 * Leads through three steps and collects the children in _selectedUsersIndex and the length and
 * workouts in _plan. Continue checks a step and moves forward, GoBack moves back, and both draw
 * the new step with ShowStep. The choices are sent in SaveActivityPlan alone, so leaving earlier
 * stores none of them.
 */
#include "workouts/plans/view_parent_activity_plan.h"

#include "data/store/edits.h"
#include "workouts/clock_text.h"
#include "workouts/stored_users.h"

namespace Quillon::Kinetra {
namespace {

// Indexed by Step, so both must keep the same order: Step::Length is 1 and gives the second
// header.
constexpr std::array HEADERS{"1: CREATE ACTIVITY PLAN", "2: CHOOSE LENGTH OF PLAN", "3: CHOOSE ACTIVITIES"};

/// Takes the value out of the list, or appends it.
template <class T>
void Toggle(std::vector<T>& pList, T pValue) {
    // std::erase returns how many it removed. From {2, 5}, a 5 leaves {2} and a 3 gives {2, 5, 3},
    // so the list follows the order of the presses.
    if (std::erase(pList, pValue) == 0)
        pList.push_back(pValue);
}

} // namespace

ViewParentActivityPlanMediator::ViewParentActivityPlanMediator(View& pView) : ViewMediatorOf(pView) {
    OnHUDButton(HUDButton::Back, [this] { GetView().GoBack(); });
}

void ViewParentActivityPlan::OnEnterUse() {
    // The order counts: FillSlots looks the children up, and ShowStep comes last because it may
    // press a slot whose handler FillSlots adds.
    _children = LoadStoredUsers();
    FillSlots();
    Wire(_continueButton, "Continue", [this] { Continue(); });
    _workoutSelection->onWorkoutPressed.Add(Use(), [this](Defines::Workouts pWorkout) {
        Toggle(_plan.compoundWorkoutList, pWorkout);
        Remind("");
    });
    for (const auto& button : _lengthButtons) {
        button->Setup();
        button->onButtonPressed.Add(Use(), [this](int pMinutes) {
            // A length button chooses and moves on in one press; 5 minutes are stored as 300
            // seconds.
            _plan.compoundWorkoutLengthSeconds = pMinutes * SECONDS_PER_MINUTE;
            Continue();
        });
    }
    ShowStep(Step::Children);
}

void ViewParentActivityPlan::FillSlots() {
    for (const auto* slots : {&_userSelections, &_userSelectionsInCorner}) {
        for (const auto& slot : *slots) {
            // A slot without a child is hidden and gets no handler.
            const UserDataPtr child = Edits::FindUser(_children, slot->UserIndex());
            slot->SetActive(child != nullptr);
            if (!child)
                continue;
            // As on the dashboard: the slot's number, and the name that the parent gave, if any, after it. The first
            // slot takes the keyboard.
            const bool select = slots == &_userSelections && slot->UserIndex() == 0;
            slot->InitializeComponent(child, select, fmt::format("Player {}", child->Index + 1));
            // Read as a check box from the start, since a screen reader keeps the role that it first heard.
            slot->SetSelectedState(IsChosen(slot->UserIndex()));
            slot->OnUserSelected.Add(Use(), [this](const UserDataPtr& pChild) {
                AnnouncePress("");
                ToggleChild(pChild->Index);
            });
        }
    }
}

void ViewParentActivityPlan::ShowStep(Step pStep) {
    _currentStep = pStep;
    _headerText->SetText(HEADERS.at(static_cast<size_t>(pStep)));
    _userSelectGroup->SetActive(pStep == Step::Children);
    _planLengthSelectGroup->SetActive(pStep == Step::Length);
    _workoutSelection->SetActive(pStep == Step::Workouts);
    // The length step has no Continue, as its own buttons do that work.
    _continueButton->SetActive(pStep != Step::Length);
    Remind("");

    if (pStep == Step::Children) {
        for (const auto& slot : _userSelectionsInCorner)
            slot->SetActive(false);
        // A lone child is pressed as if tapped, so it starts chosen, and coming back here lets it go again.
        if (_children.size() == 1)
            for (const auto& slot : _userSelections)
                if (slot->Object().ActiveSelf())
                    slot->UserSelected();
    }
    ScreenReader::Focus(_headerText);
}

void ViewParentActivityPlan::ToggleChild(int pIndex) {
    Toggle(_selectedUsersIndex, pIndex);
    // A child can have a slot in both groups, so both are redrawn whichever was pressed.
    for (const auto* slots : {&_userSelections, &_userSelectionsInCorner})
        for (const auto& slot : *slots)
            slot->SetSelectedState(IsChosen(slot->UserIndex()));
    Remind("");
}

void ViewParentActivityPlan::Continue() {
    // The length step goes on without a check. The children are checked again in the last step,
    // because the corner slots can still unselect them after the first, and an empty choice made
    // during the length step is caught there.
    if (_currentStep == Step::Length) {
        ShowStep(Step::Workouts);
    } else if (_selectedUsersIndex.empty()) {
        Remind("Choose at least one child.");
    } else if (_currentStep == Step::Children) {
        for (const auto& slot : _userSelectionsInCorner)
            slot->SetActive(IsChosen(slot->UserIndex()));
        ShowStep(Step::Length);
    } else if (_plan.compoundWorkoutList.empty()) {
        Remind("Choose at least one activity.");
    } else {
        SaveActivityPlan();
    }
}

void ViewParentActivityPlan::SaveActivityPlan() {
    // Sent before the popup opens; the event and the way back to the dashboard wait for its
    // answer.
    SendNotification(Notifications::DATA_MANAGER_UPDATE_ACTIVITY_PLAN,
                     DataManager::UpdateActivityPlanBody{_selectedUsersIndex, _plan});
    Mediator::RequestPopup(PopupName::PopupActivityPlanCreated, WhileAlive(Use(), [this](const PopupToken&) {
                               Mediator::TrackEvent(AnalyticsToken(Analytics::PARENT_DASH_ACTIVITY_PLAN));
                               GoToDashboard();
                           }));
}

void ViewParentActivityPlan::GoBack() {
    if (_currentStep == Step::Children)
        GoToDashboard();
    else
        ShowStep(_currentStep == Step::Workouts ? Step::Length : Step::Children);
}

void ViewParentActivityPlan::GoToDashboard() const {
    Mediator::RequestLoadView(ViewName::ViewParentDashboard, Token()->Body);
}

void ViewParentActivityPlan::Remind(std::string_view pText) {
    _reminderText->SetText(pText);
    // Empty text hides the line and speaks nothing, which is how a new step or a changed choice
    // clears an old reminder.
    _reminderText->SetActive(!pText.empty());
    if (!pText.empty())
        ScreenReader::Say(pText);
}

} // namespace Quillon::Kinetra
