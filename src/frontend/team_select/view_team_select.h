#pragma once

#include "data/team_data.h"
#include "engine/core/routine.h"
#include "frame/views/view.h"

namespace Quillon::Kinetra {

/// One team's control in the grid.
class ComponentTeamSelection final : public Component {
public:
    void Show(TeamDataPtr pTeam);
    /// The looks once a team is marked: this one stands out, or steps back.
    void SetMarked(bool pMarked);

    const TeamDataPtr& Team() const { return _team; }
    const Handle<Button>& GetButton() const { return _button; }
    SceneObject& PulseHolder() const { return *_pulseHolder; }

private:
    Bound<Button> _button{this, ""};
    Bound<SceneObject> _pulseHolder{this, "pulseHolder"};
    Bound<Image> _icon{this, "teamIcon"};
    Property<Color> _background{this, "background"};
    Property<Color> _accent{this, "accent"};
    Property<bool> _passedOver{this, "passedOver"};
    TeamDataPtr _team;
};

class ViewTeamSelect;

class ViewTeamSelectMediator final : public ViewMediatorOf<ViewTeamSelect> {
public:
    explicit ViewTeamSelectMediator(View& pView);

    void RequestTeams() { SendNotification(Notifications::DATA_MANAGER_GET_ALL_TEAMS); }
    void ChooseTeam(TeamDataPtr pTeam);

private:
    void OnRegister() override;
    void Confirm();
    void GoBack();

    TeamDataPtr _chosenTeam;
};

/// The choice of a favourite team. Confirming it is what first saves a new profile.
class ViewTeamSelect final : public ViewOf<ViewTeamSelectMediator> {
public:
    static constexpr std::string_view TWEEN_ID_TEAM = "TWEEN_ID_TEAM";

    void BuildTeamControls(const TeamList& pTeams);

private:
    void OnStart() override { GetMediator().RequestTeams(); }
    Routine PopIn();
    void MarkTeam(ComponentTeamSelection& pControl);

    Bound<SceneObject> _teamControlParent{this, "teamControlParent"};
    Bound<ScrollView> _scroll{this, "teamScroll"};
    std::vector<Handle<ComponentTeamSelection>> _teamComponent;
    Scope _popIns;
    Tween _popOut;
};

} // namespace Quillon::Kinetra
