#pragma once

#include "frame/popups/popup.h"
#include "shared/component_toggle.h"

namespace Quillon::Kinetra {

/// The sound switches and the ways to other areas, with a player or without one. Its close button answers "exit".
class PopupSettings final : public Popup {
public:
    void RequestClose() override;

private:
    void OnEnterUse() override;
    void ShowTeam();
    void OnAccessibilityClicked();
    void OnTeamSelected();
    void OnUserSelected();
    void OnParentDashboardSelected();
    void OnExit();
    void LeaveFor(ViewName pView);

    Bound<ComponentToggle> _soundToggle{this, "soundToggle"};
    Bound<ComponentToggle> _musicToggle{this, "musicToggle"};
    Bound<Button> _accessibilityButton{this, "accessibilityButton"};
    Bound<Button> _teamButton{this, "teamButton"};
    Bound<Button> _userButton{this, "userButton"};
    Bound<Button> _parentDashboardButton{this, "parentDashboardButton"};
    Bound<Button> _teacherDashboardButton{this, "teacherDashboardButton"};
    Bound<Button> _closeButton{this, "closeButton"};
    Property<bool> _noUserModalMode{this, "noUserModalMode"};
    Property<std::string> _teamIcon{this, "teamButton.sprite"};
    Property<Color> _teamColour{this, "teamButton.color"};
    bool _coachHidden = false;
    /// Another screen or popup takes over, and the coach stays as it is.
    bool _handedOn = false;
};

} // namespace Quillon::Kinetra
