#pragma once

#include "data/game_id.h"
#include "data/records.h"
#include "frame/views/view.h"
#include "shared/progress_bar_control.h"

namespace Quillon::Kinetra {

class ViewHome;

/// Greets the player once the screen is in, and leads on to the games.
class ViewHomeMediator final : public ViewMediatorOf<ViewHome> {
public:
    static constexpr int QUESTION_CHANCE = 6;
    static constexpr std::string_view TWEEN_ID_HOMEBUTTONS = "TWEEN_ID_HOMEBUTTONS";

    explicit ViewHomeMediator(View& pView);

    static void NavigateToGameLobby(GameID pGame);
    bool AssessmentNotificationPending() const { return _childToNudge.has_value(); }
    /// Starts the first-run tour, or brings the coach.
    void LoadInEffect();
    /// The nudge goes with it, or it would keep the settings shut.
    void DropGreeting();
    void CloseQuestion();

private:
    void OnRegister() override;
    void InitialGreeting();
    void Greeting();

    std::optional<ChildDataModel> _childToNudge;
    PopupTokenPtr _questionPopupToken;
};

/// The child's hub: the points bar above a list of things to do.
class ViewHome final : public ViewOf<ViewHomeMediator> {
public:
    // For the tour. The two that scroll give back what they brought into view.
    SceneObject& GetWorkoutsButton() const { return _buttonWorkout->Object(); }
    SceneObject& GetSelfReportingButton() const { return _buttonSelfReporting->Object(); }
    SceneObject& ScrollTo(SceneObject& pButton);
    std::vector<SceneObject*> ScrollToGames();

private:
    void OnEnterUse() override;
    void OnLeaveUse() override { GetMediator().CloseQuestion(); }
    void OnAnimateInComplete() override;

    void Offer(const Handle<Button>& pButton, std::string pSpokenName, Action pAction);
    void LinkList();
    void HandlePersistentButtons();
    void HandleDebugMenu();

    Bound<ProgressBarControl> _progressBar{this, "ProgressBar"};
    Bound<ScrollView> _scroll{this, "homeList"};
    Bound<Button> _buttonActivityPlan{this, "activityPlanButton"};
    Bound<Button> _buttonGroupQuickplay{this, "groupPlayButton"};
    Bound<Button> _buttonWorkout{this, "workoutsButton"};
    Bound<Button> _buttonSelfReporting{this, "checkInButton"};
    Bound<Button> _buttonTagGame{this, "tagGameButton"};
    Bound<Button> _buttonLightGame{this, "lightGameButton"};
    Bound<Button> _buttonCatchGame{this, "catchGameButton"};
    Bound<SceneObject> _activityPlanNotification{this, "activityPlanBadge"};
    Bound<Selectable> _debugCorner{this, "debugCorner"};
    Property<bool> _groupPlay{this, "groupPlay"};

    /// The buttons on offer, in the list's order.
    std::vector<Handle<Selectable>> _list;
    int _debugCount = 0;
};

} // namespace Quillon::Kinetra
