#pragma once

#include "avatar/widgets/component_avatar_button.h"
#include "frame/bus/relay_mediator.h"
#include "frame/top_bar.h"
#include "frontend/top_bar/hud_coach.h"
#include "frontend/top_bar/links_dropdown.h"

#include <map>

namespace Quillon::Kinetra {

class ScreenBase;

using PersistentHUDMediator = RelayMediator;

/// The top bar, which lasts for the whole run and arranges itself for each view. Screens drive it by notifications.
class PersistentHUD final : public Component {
public:
    using HUDButton = Kinetra::HUDButton;

    bool IsCoachActive() const { return _coach->IsCoachActive(); }
    void CoachAnimate(std::string pTrigger) { _coach->CoachAnimate(std::move(pTrigger)); }
    /// Brings the coach out from under a popup's blackout, for as long as the popup is open.
    void LendCoachTo(ScreenBase& pPopup);
    void ShowButtons(const HUDButtons& pButtons) { SetShown(pButtons, true); }
    void HideElements(const HUDButtons& pButtons) { SetShown(pButtons, false); }
    void HideAllElements();
    void SelectElement(HUDButton pButton);
    static void SetBackButtonScreenReaderCallout(std::string_view pText);

private:
    void OnCreated() override;
    void CreateButtons();
    void CreateMediator();

    void OnViewLoaded(ViewName pView);
    void ShowHomeElements();
    void CheckForAchievementNotice(ViewName pView);
    void SetHeaderText(std::string_view pText, std::string_view pHexColour);
    void SetShown(const HUDButtons& pButtons, bool pShown);

    Bound<SceneObject> _bar{this, "bar"};
    Bound<SceneObject> _buttonGroup{this, "barButtons"};
    Bound<Label> _textHeader{this, "textHeader"};
    Property<Color> _headerColour{this, "headerColour"};
    Property<int> _readingOrder{this, "readingOrder"};
    Bound<ComponentAvatarButton> _avatarThumbnail{this, "avatarThumbnail"};
    Bound<SceneObject> _newNotification{this, "newNotification"};
    Bound<PersistentHUDLinksDropdown> _linksDropdown{this, "linksDropdown"};
    Bound<HUDCoach> _coach{this, "hudCoach"};

    std::map<HUDButton, Handle<SceneObject>> _buttons;
    std::shared_ptr<PersistentHUDMediator> _mediator;
};

} // namespace Quillon::Kinetra
