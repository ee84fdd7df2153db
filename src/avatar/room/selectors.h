#pragma once

#include "engine/ui/widgets.h"

namespace Quillon::Kinetra {

/// An outfit, a background or a celebration as the tray offers it.
struct TrayItem {
    int id = 0;
    std::string callout;
    bool isOwned = true;
    bool isNew = false;
};

/// One thumbnail of the tray. Goes on Room/TraySelector.
class GenericPageComponent : public Component {
public:
    /// What is not owned yet shows as a silhouette of this colour.
    static constexpr Color LOCK_COLOR = Color::Rgb(0x1A4676);

    void SetItem(const TrayItem& pItem);
    int ID() const { return _id; }
    bool IsLocked() const { return _locked; }
    bool IsSelected() const { return _isSelected; }
    const Handle<Button>& GetButton() const { return _button; }

    /// Raises the thumbnail, or lets it down again. A locked one stays down.
    void Selected(bool pSelected);
    void SetSprite(const Sprite& pSprite) { _picture->SetSprite(pSprite); }
    void SetToUnloaded() { SetSprite({}); }
    Sprite GetTexture() const { return _picture->GetSprite(); }
    bool IsLoaded() const { return !GetTexture().empty(); }

    /// Whether a press is of interest to the room.
    virtual bool TakesClicks() const { return true; }

private:
    void Describe();

    Bound<Button> _button{this, "selectionButton"};
    Bound<SceneObject> _holder{this, "holder"};
    Bound<SceneObject> _background{this, "pillar"};
    Bound<Image> _picture{this, "picture"};
    Property<bool> _locked{this, "locked"};
    Property<bool> _new{this, "isNew"};
    Scope _motion;
    int _id = 0;
    bool _isSelected = false;
};

/// An outfit's thumbnail. Only one that could be put on answers a press.
class AvatarSelectionComponent final : public GenericPageComponent {
public:
    bool TakesClicks() const override { return !IsSelected() && !IsLocked(); }
};

/// A celebration's thumbnail differs in its template only.
using CelebrationSelector = GenericPageComponent;

} // namespace Quillon::Kinetra
