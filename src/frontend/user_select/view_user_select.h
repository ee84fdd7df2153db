#pragma once

#include "frame/views/view.h"
#include "shared/component_user_selection.h"

namespace Quillon::Kinetra {

class ViewUserSelect;

class ViewUserSelectMediator final : public ViewMediatorOf<ViewUserSelect> {
public:
    explicit ViewUserSelectMediator(View& pView);

    void RequestData();
    void BeginFirstRun();
    /// Tells the grown-ups once if saved data could not be read, and where the damaged file is kept.
    void TellOfDamagedData();
    void SelectUser(const UserDataPtr& pUser);

private:
    void OnRegister() override;
};

/// The device's six profile slots, or six temporary players for group play.
class ViewUserSelect final : public ViewOf<ViewUserSelectMediator> {
public:
    bool IsInTempUserMode() const { return _tempUserMode; }
    /// Only the list that it asked for counts: others on the bus ask for the profiles too.
    void UpdateUserSelections(const UserList& pUsers);
    void AnimateInCoach();

private:
    void OnEnterUse() override;
    void OnStart() override;
    void SayCoachQuestion();

    BoundList<ComponentUserSelection> _userSelections{this, "userSelection"};
    Bound<SceneObject> _coachPanel{this, "coachPanel"};
    Property<bool> _tempUserMode{this, "groupPlay"};
    Property<std::string> _coachQuestion{this, "coachBubble.text"};
    bool _awaitingProfiles = false;
};

} // namespace Quillon::Kinetra
