#pragma once

#include "avatar/figure/avatar_renderer.h"
#include "avatar/widgets/puff_renderer.h"
#include "frame/popups/popup.h"

namespace Quillon::Kinetra {

class PopupLootBoxMediator final : public PopupMediator {
public:
    using PopupMediator::PopupMediator;

    /// The player in the costume, which is also noted among today's.
    AvatarAppearance GetAppearance(int pOutfitId) const;
    Color GetTeamColour() const;
};

/// Unwraps a costume. The request's body is the id of one that is already unlocked, or a profile, which becomes the
/// active player and wins one. However it is closed, it answers.
class PopupLootBox final : public PopupOf<PopupLootBoxMediator> {
public:
    void RequestClose() override;

private:
    void OnEnterUse() override;
    int TakeOutfitId();
    void OnRevealEnd();
    void OnInteractEnd();

    Bound<Button> _checkMarkButton{this, "checkMarkButton"};
    Bound<SceneObject> _lightRays{this, "lightRays"};
    Bound<SceneObject> _closedBox{this, "closedBox"};
    Bound<SceneObject> _explodingBox{this, "explodingBox"};
    Bound<SceneObject> _lid{this, "explodingBox/lid"};
    Bound<SceneObject> _prize{this, "prize"};
    Bound<Label> _costumeName{this, "costumeName"};
    Bound<ParticleEffect> _confetti{this, "confetti"};
    Bound<PuffRenderer> _puff{this, "puff"};
    Bound<AvatarRenderer> _avatarRenderer{this, "avatar"};
    bool _showCoach = true;
};

} // namespace Quillon::Kinetra
