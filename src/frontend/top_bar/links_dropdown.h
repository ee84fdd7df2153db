#pragma once

#include "services/web/corvane_link_container.h"

namespace Quillon::Kinetra {

/// The top bar's list of links to the health pages, on a blind that drops over the screen.
class PersistentHUDLinksDropdown final : public Component {
public:
    static constexpr std::string_view TWEEN_ID = "PersistentHUDTweenID";

    void Show() { SetActive(true); }
    /// Closes the list at once.
    void Hide();
    void ShowLinksButtonClicked();
    const Handle<Button>& ShowLinksButton() const { return _showLinksButton; }

private:
    void OnCreated() override;
    void OnOrientationChanged();
    void CloseAtOnce();
    void DropListDown();
    void BringListUp();
    void LinkRows();
    void SetListShown(bool pShown);
    Tween Resize(float pHeight, float pSeconds);
    void HoldToggleFor(float pSeconds);

    Bound<Button> _showLinksButton{this, "showLinksButton"};
    /// Lies under the whole blind too, so that a touch on either closes the list.
    Bound<Selectable> _touchBlocker{this, "linksTouchBlocker"};
    Bound<SceneObject> _dropdownArrow{this, "dropdownArrow"};
    Bound<SceneObject> _dropdownBody{this, "dropdownBody"};
    Bound<SceneObject> _flowGroup{this, "linkRows"};

    std::vector<Handle<CorvaneLinkContainer>> _corvaneLinkContainers;
    /// Where the arrow keys led from the show button before the list opened.
    Navigation _closedNavigation;
    Tween _resize;
    bool _isDown = false;
    bool _isAnimating = false;
};

} // namespace Quillon::Kinetra
