/*
 * Declares the room's view, which ties the scene's avatars, tray and swatch panels to the mediator
 * that stores the choices. Two states steer it: the open tab decides what the tray offers and what
 * a choice means, and the edit step decides what pressing an avatar does.
 */
#pragma once

#include "avatar/figure/avatar_object_3d.h"
#include "avatar/room/room_avatar.h"
#include "avatar/room/room_tray.h"
#include "avatar/room/view_avatar_room_mediator.h"
#include "avatar/widgets/puff_renderer.h"
#include "avatar/widgets/swatches.h"

namespace Quillon::Kinetra {

/// Where a player dresses the avatar: a tray of outfits, backgrounds and celebrations, and an edit mode for gender,
/// skin and hair.
class ViewAvatarRoom final : public ViewOf<ViewAvatarRoomMediator> {
public:
    enum class ProfileEditState { Outfit, Background, Celebration };

private:
    // Gender leads to Colours when an avatar is pressed, and closing is possible from either.
    enum class EditStep { Closed, Gender, Colours };

    void OnEnterUse() override;
    void OnLeaveUse() override;

    void WireTray();
    void ShowTab(ProfileEditState pTab);
    void BuildTab();
    TrayTab DescribeTab();
    void Choose(int pId);

    void DressAvatars();
    void SetAmbientAnimations(bool pOn);
    void ShowBackground();
    void PlayCelebration();

    void WireEditMode();
    void OpenEditMode();
    void CloseEditMode();
    void OnAvatarPressed(RoomAvatar& pAvatar);
    void ShowChosenAvatar();
    void ShowTray(bool pShow);

    Bound<Image> _background{this, "background"};
    BoundList<RoomAvatar> _avatars{this, "avatar"};
    Bound<PuffRenderer> _puffRenderer{this, "puff"};
    Bound<AvatarObject3D> _avatarObject3D{this, "thumbnailRenderer"};
    Bound<RoomTray> _tray{this, "tray"};
    Bound<SceneObject> _corner{this, "corner"};
    /// In the order of ProfileEditState.
    BoundList<Button> _tabButtons{this, "tabButton"};
    Bound<Button> _skinHairButton{this, "skinHairButton"};
    Bound<SwatchPanel> _skinPanel{this, "skinPanel"};
    Bound<SwatchPanel> _hairPanel{this, "hairPanel"};

    // Lives from OnEnterUse to OnLeaveUse only, and must outlast the tray's pages.
    std::optional<ThumbnailQueue> _thumbnails;
    // The avatar on stage, set by ShowChosenAvatar. Celebrations play on this one.
    Handle<RoomAvatar> _chosenAvatar;
    /// The look when the edit mode opened.
    AvatarAppearance _cachedAppearance;
    ProfileEditState _currentState = ProfileEditState::Outfit;
    EditStep _editStep = EditStep::Closed;
    // Holds the tweens of both the tray and the corner, so one reset stops the two together.
    Scope _trayMotion;
};

} // namespace Quillon::Kinetra
