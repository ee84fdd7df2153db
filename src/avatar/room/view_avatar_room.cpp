/*
 * Runs the avatar room: it shows the player's choices on the avatars and the background, and
 * passes new ones to the mediator. A choice is stored first and then read back for display, so the
 * mediator's corrected values are what appears. The tray is rebuilt from DescribeTab whenever the
 * tab, the orientation or the look its thumbnails were drawn with changes. Edit mode goes from
 * closed to gender to colours, with the tray and the back button hidden until it closes.
 */
#include "avatar/room/view_avatar_room.h"

#include "data/defines.h"
#include "engine/core/text.h"
#include "frame/assets/asset_manager.h"
#include "frame/helpers/helpers.h"

namespace Quillon::Kinetra {
namespace {

using Defines::AvatarAnimation;

constexpr float START_DELAY = 0.25f;
constexpr float SWATCH_DELAY = 0.5f;
constexpr float TRAY_SECONDS = 0.5f;
constexpr float TRAY_RETURN_DELAY = 0.2f;

} // namespace

void ViewAvatarRoom::OnEnterUse() {
    // It comes back with the first page of thumbnails, or when this use ends.
    ScreenReader::Pause(Use());
    // The queue must exist before any tab is built, because the outfit and celebration pages take
    // a reference to it.
    _thumbnails.emplace(*_avatarObject3D);
    ShowBackground();
    if (const TeamDataPtr team = GetMediator().GetUserAppearance().Team)
        _puffRenderer->SetStartColor(Helpers::ColorHelper::HexToColor(team->BackgroundHex));

    WireTray();
    WireEditMode();
    // This also sets _chosenAvatar, which PlayCelebration needs.
    ShowChosenAvatar();
    Tweens().DelayedCall(START_DELAY, [this] {
        // Writing the outfit back stores the fallback when the saved one is not among the known
        // outfits.
        GetMediator().SetAvatarOutfit(GetMediator().GetUserAppearance().Outfit);
        DressAvatars();
        ShowTab(ProfileEditState::Outfit);
    });
    GetMediator().ShowFtuxPopupIfUnseen();
}

void ViewAvatarRoom::OnLeaveUse() {
    GetMediator().ClearNewItems();
    // The pages refer to the thumbnail queue, so they go before it does.
    _tray->Clear();
    _thumbnails.reset();
}

void ViewAvatarRoom::WireTray() {
    for (size_t index = 0; index < _tabButtons.size(); ++index)
        Wire(_tabButtons[index], {}, [this, tab = static_cast<ProfileEditState>(index)] {
            // Pressing the open tab again would rebuild the tray for nothing.
            if (tab != _currentState)
                ShowTab(tab);
        });
    // Page size depends on the canvas width and the orientation, so the current tab is laid out
    // afresh.
    OrientationManager::OrientationChanged().Add(Use(), [this](DeviceOrientation) { BuildTab(); });

    _tray->OnPageLoaded.AddOnce(Use(), [this] { ScreenReader::Resume(Use()); });
    _tray->OnChosen.Add(Use(), [this](int pId) { Choose(pId); });
    // Pressing the chosen celebration or a locked one replays the chosen one. The other tabs do
    // nothing here.
    _tray->OnPressedInVain.Add(Use(), [this] {
        if (_currentState == ProfileEditState::Celebration)
            PlayCelebration();
    });
}

void ViewAvatarRoom::ShowTab(ProfileEditState pTab) {
    // Ambient animations are off in the celebration tab only, so they change just on entering or
    // leaving it. This has to be decided before _currentState is overwritten.
    if (pTab == ProfileEditState::Celebration || _currentState == ProfileEditState::Celebration)
        SetAmbientAnimations(pTab != ProfileEditState::Celebration);
    _currentState = pTab;
    for (size_t index = 0; index < _tabButtons.size(); ++index)
        _tabButtons[index]->SetChecked(static_cast<ProfileEditState>(index) == pTab);
    BuildTab();
}

void ViewAvatarRoom::BuildTab() {
    _tray->Build(DescribeTab(), _tabButtons.back());
}

TrayTab ViewAvatarRoom::DescribeTab() {
    const ViewAvatarRoomMediator& player = GetMediator();
    // The page makers capture a copy of this look. Thumbnails therefore keep the gender and
    // colours of the last build until BuildTab runs again.
    const AvatarAppearance look = player.GetUserAppearance();
    if (_currentState == ProfileEditState::Outfit)
        return {OUTFIT_METRICS, [this, look] { return std::make_unique<AvatarPage>(*_thumbnails, look); },
                player.GetOutfits(), player.GetOutfitId()};
    if (_currentState == ProfileEditState::Celebration)
        return {WIDE_METRICS, [this, look] { return std::make_unique<CelebrationPage>(*_thumbnails, look); },
                player.GetCelebrations(), player.GetCelebration()};
    return {WIDE_METRICS, [] { return std::make_unique<BGPage>(); }, player.GetBackgrounds(), player.GetBackground()};
}

void ViewAvatarRoom::Choose(int pId) {
    switch (_currentState) {
    case ProfileEditState::Outfit:
        GetMediator().SetAvatarOutfit(Defines::Outfits.at(pId));
        DressAvatars();
        ScreenReader::Say(Text::Format(Constants::CALLOUT_COSTUME_EQUIPED, OutfitCallout(pId)));
        break;
    case ProfileEditState::Background:
        GetMediator().SetBackground(pId);
        ShowBackground();
        break;
    case ProfileEditState::Celebration:
        GetMediator().SetCelebration(pId);
        PlayCelebration();
        break;
    }
}

void ViewAvatarRoom::DressAvatars() {
    _puffRenderer->StartParticles();
    // Both avatars are dressed, including the one off screen, so that either is ready when the
    // gender choice brings them out.
    for (const auto& avatar : _avatars)
        avatar->Dress(GetMediator().GetUserAppearance());
}

void ViewAvatarRoom::SetAmbientAnimations(bool pOn) {
    for (const auto& avatar : _avatars)
        avatar->SetAmbientAnimations(pOn);
}

void ViewAvatarRoom::ShowBackground() {
    const auto background = static_cast<Defines::AvatarBackground>(GetMediator().GetBackground());
    _background->SetSprite(
        AssetManager::Instance().GetSprite(Defines::BackgroundPaths.at(background), BundleType::AvatarRoom));
}

void ViewAvatarRoom::PlayCelebration() {
    _chosenAvatar->Perform(Defines::AvatarCelebrations[GetMediator().GetCelebration()]);
}

void ViewAvatarRoom::WireEditMode() {
    Wire(_skinHairButton, {}, [this] { _editStep == EditStep::Closed ? OpenEditMode() : CloseEditMode(); });
    for (const auto& avatar : _avatars)
        avatar->OnPressed.Add(Use(), [this, avatar] { OnAvatarPressed(*avatar); });

    _skinPanel->Setup(Defines::SkinColors);
    _skinPanel->OnPicked.Add(Use(), [this](Color pColour) {
        // Colours go straight to the renderers. Dress would also restart the ambient animations,
        // which edit mode keeps off.
        for (const auto& avatar : _avatars)
            avatar->Renderer().SetSkinTone(pColour);
        GetMediator().SaveSkinTone(pColour);
    });
    _hairPanel->Setup(Defines::HairColors);
    _hairPanel->OnPicked.Add(Use(), [this](Color pColour) {
        for (const auto& avatar : _avatars)
            avatar->Renderer().SetHairColor(pColour);
        GetMediator().SaveHairColor(pColour);
    });
}

void ViewAvatarRoom::OpenEditMode() {
    _editStep = EditStep::Gender;
    // Taken before anything can be edited, so that CloseEditMode can tell whether the thumbnails
    // are out of date.
    _cachedAppearance = GetMediator().GetUserAppearance();
    SetAmbientAnimations(false);
    ShowTray(false);
    for (const auto& avatar : _avatars)
        avatar->StandForChoice();
    _skinHairButton->SetChecked(true);
    GetMediator().HideBack();
}

// Edits were saved as they were made, so closing neither commits nor undoes anything. Closing at
// the gender step keeps the stored gender, and ShowChosenAvatar sends the other avatar away again.
void ViewAvatarRoom::CloseEditMode() {
    _editStep = EditStep::Closed;
    SetAmbientAnimations(true);
    _skinPanel->Close();
    _hairPanel->Close();
    ShowChosenAvatar();
    ShowTray(true);
    _skinHairButton->SetChecked(false);
    GetMediator().ShowBack();

    const AvatarAppearance look = GetMediator().GetUserAppearance();
    const bool changed = look.Gender != _cachedAppearance.Gender || look.SkinTone != _cachedAppearance.SkinTone ||
                         look.HairColor != _cachedAppearance.HairColor;
    // Background thumbnails do not show the avatar, so a changed look leaves them as they are.
    if (changed && _currentState != ProfileEditState::Background)
        BuildTab();
}

void ViewAvatarRoom::OnAvatarPressed(RoomAvatar& pAvatar) {
    // Only the gender step treats a press as a choice. With edit mode closed or at the colours,
    // the avatar does a random trick.
    if (_editStep != EditStep::Gender)
        return pAvatar.Perform(Random::Pick(Defines::AvatarTricks));

    _editStep = EditStep::Colours;
    // The gender is stored first because ShowChosenAvatar reads it back to decide who stays.
    GetMediator().ChangeGender(pAvatar.Gender());
    ShowChosenAvatar();
    _skinPanel->Open(SWATCH_DELAY);
    _skinPanel->MarkChosen(_cachedAppearance.SkinTone);
    _hairPanel->Open(SWATCH_DELAY);
    _hairPanel->MarkChosen(_cachedAppearance.HairColor);
    pAvatar.Perform(AvatarAnimation::SpinJump);
}

void ViewAvatarRoom::ShowChosenAvatar() {
    const std::string gender = GetMediator().GetUserAppearance().Gender;
    for (const auto& avatar : _avatars) {
        // The mediator returns only "Boy" or "Girl", so an avatar's gender property must be
        // exactly one of these to be found.
        if (avatar->Gender() == gender) {
            _chosenAvatar = avatar;
            avatar->TakeTheStage();
        } else {
            avatar->Leave();
        }
    }
}

void ViewAvatarRoom::ShowTray(bool pShow) {
    // Drops a hide still under way, whose completion would otherwise deactivate a tray that has
    // just been asked back.
    _trayMotion.Reset();
    const TweenFactory tweens(_trayMotion);
    _tray->Object().SetInteractable(pShow);
    if (pShow) {
        _tray->SetActive(true);
        tweens.Offset(_tray, Axis::Y, 0, TRAY_SECONDS).Delay(TRAY_RETURN_DELAY).Ease(Ease::InBack);
        tweens.Scale(_corner, 1, TRAY_SECONDS).Delay(TRAY_RETURN_DELAY).Ease(Ease::OutBack);
    } else {
        // The tray slides down by its own height: one 400 high goes to offset -400. It stays
        // active until the corner has shrunk, which takes equally long.
        tweens.Offset(_tray, Axis::Y, -_tray->Object().Size().y, TRAY_SECONDS).Ease(Ease::OutBack);
        tweens.Scale(_corner, 0, TRAY_SECONDS).Ease(Ease::InBack).OnComplete([this] { _tray->SetActive(false); });
    }
}

} // namespace Quillon::Kinetra
