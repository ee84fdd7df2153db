/*
 * Stands between the room and the stored user data, and handles the HUD's back button, the
 * first-use popup and the leaving event. Getters replace stored values the tables do not know with
 * defaults, without writing them back. Each setter saves at once, so there is no later step that
 * commits the choices. Item ids are positions in the tables of Defines, apart from backgrounds,
 * whose ids are enum values.
 */
#include "avatar/room/view_avatar_room_mediator.h"

#include "data/defines.h"
#include "data/user_proxy.h"
#include "frame/popups/ftux_token.h"

namespace Quillon::Kinetra {
namespace {

constexpr std::string_view DEFAULT_OUTFIT = "Kinetra";

/// The owned ids in ascending order, then the others in descending order.
std::vector<TrayItem> OwnedFirst(size_t pCount, const std::vector<int>& pOwned, const std::vector<int>& pNew,
                                 const std::function<std::string(int)>& pCallout) {
    std::vector<TrayItem> items;
    for (int id = 0; id < static_cast<int>(pCount); ++id)
        items.push_back({id, pCallout(id), std::ranges::count(pOwned, id) > 0, std::ranges::count(pNew, id) > 0});
    // The partition returns the part that is not owned, and only that part is reversed. With 6
    // items of which 1 and 4 are owned, the order becomes 1, 4, 5, 3, 2, 0.
    std::ranges::reverse(std::ranges::stable_partition(items, &TrayItem::isOwned));
    return items;
}

int IndexOr(int pIndex, size_t pCount, int pFallback) {
    // With a count of 5, index 4 is kept, while 5 and -1 give the fallback.
    return pIndex >= 0 && pIndex < static_cast<int>(pCount) ? pIndex : pFallback;
}

} // namespace

std::string OutfitCallout(int pId) {
    return Defines::ScreenReader_Outfit_Callouts.at(pId) + " Costume";
}

ViewAvatarRoomMediator::ViewAvatarRoomMediator(View& pView) : ViewMediator(pView), _userProxy(*GetUserProxy()) {
    OnHUDButton(HUDButton::Back, [this] { Leave(); });
    SendNotification(Notifications::PERSISTENT_HUD_HIDE_ELEMENTS, HUDButtons{HUDButton::AvatarCustom});
}

AvatarAppearance ViewAvatarRoomMediator::GetUserAppearance() const {
    AvatarAppearance appearance = _userProxy.GetUserAppearance();
    if (std::ranges::count(Defines::Outfits, appearance.Outfit) == 0)
        appearance.Outfit = DEFAULT_OUTFIT;
    // Anything other than "Boy", an empty value included, counts as "Girl", so callers have two
    // cases to handle.
    if (appearance.Gender != "Boy")
        appearance.Gender = "Girl";
    return appearance;
}

int ViewAvatarRoomMediator::GetOutfitId() const {
    // The search finds an entry as long as DEFAULT_OUTFIT is itself in the table, since
    // GetUserAppearance has already replaced unknown names.
    return static_cast<int>(std::ranges::find(Defines::Outfits, GetUserAppearance().Outfit) - Defines::Outfits.begin());
}

int ViewAvatarRoomMediator::GetBackground() const {
    return IndexOr(_userProxy.CurrentSelectedBackground(), Defines::BackgroundPaths.size(), 0);
}

int ViewAvatarRoomMediator::GetCelebration() const {
    return IndexOr(_userProxy.CurrentSelectedCelebration(), Defines::AvatarCelebrations.size(),
                   Constants::DEFAULT_CELEBRATIONS.front());
}

std::vector<TrayItem> ViewAvatarRoomMediator::GetOutfits() const {
    return OwnedFirst(Defines::Outfits.size(), _userProxy.GetPlayerOwnedOutfits(), _userProxy.GetNewOutfits(),
                      OutfitCallout);
}

std::vector<TrayItem> ViewAvatarRoomMediator::GetBackgrounds() {
    std::vector<TrayItem> items;
    // Ownership and newness keep the defaults of TrayItem, so each background is offered as owned
    // and not new, in the order of the callout table.
    for (const auto& [background, callout] : Defines::BackgroundScreenReaderCallouts)
        items.push_back({static_cast<int>(background), callout});
    return items;
}

std::vector<TrayItem> ViewAvatarRoomMediator::GetCelebrations() const {
    return OwnedFirst(Defines::AvatarCelebrations.size(), _userProxy.GetPlayerOwnedCelebrations(),
                      _userProxy.GetNewCelebrations(),
                      [](int pId) { return EnumName(Defines::AvatarCelebrations[pId]); });
}

void ViewAvatarRoomMediator::SetAvatarOutfit(const std::string& pOutfit) {
    _userProxy.SetOutfit(pOutfit);
    _userProxy.Save();
}

void ViewAvatarRoomMediator::SetBackground(int pBackground) {
    _userProxy.SetCurrentSelectedBackground(pBackground);
    _userProxy.Save();
}

void ViewAvatarRoomMediator::SetCelebration(int pCelebration) {
    _userProxy.SetCurrentSelectedCelebration(pCelebration);
    _userProxy.Save();
}

void ViewAvatarRoomMediator::ChangeGender(const std::string& pGender) {
    _userProxy.SetGender(pGender);
    _userProxy.Save();
}

void ViewAvatarRoomMediator::SaveSkinTone(Color pColour) {
    _userProxy.SetSkinTone(pColour.ToHex());
    _userProxy.Save();
}

void ViewAvatarRoomMediator::SaveHairColor(Color pColour) {
    _userProxy.SetHairColor(pColour.ToHex());
    _userProxy.Save();
}

// The view calls this as it is left, so the new marks last for the whole visit.
void ViewAvatarRoomMediator::ClearNewItems() {
    _userProxy.ClearNewOutfits();
    _userProxy.ClearNewCelebrations();
    _userProxy.Save();
}

void ViewAvatarRoomMediator::ShowFtuxPopupIfUnseen() {
    if (_userProxy.HasSeenFtux())
        return;
    // The flag is set in the popup's callback and not when the popup is requested. The callback
    // holds the proxy and not this mediator, so the proxy has to outlive the popup.
    RequestPopup(std::make_shared<PopupFTUX_Token>(PopupName::PopupFtux_ViewAvatarRoom, [&user = _userProxy] {
        user.SetHasSeenFtux(true);
        user.Save();
        TrackTimedEventEnd(Analytics::FTUX_COMPLETE);
    }));
}

void ViewAvatarRoomMediator::ShowBack() {
    SendNotification(Notifications::PERSISTENT_HUD_SHOW_ELEMENTS, HUDButtons{HUDButton::Back});
    // The button is shown again before it is selected, as HideBack had removed it from the HUD.
    SendNotification(Notifications::PERSISTENT_HUD_SELECT_ELEMENT, HUDButton::Back);
}

void ViewAvatarRoomMediator::HideBack() {
    SendNotification(Notifications::PERSISTENT_HUD_HIDE_ELEMENTS, HUDButtons{HUDButton::Back});
}

void ViewAvatarRoomMediator::Leave() {
    // The event takes the outfit straight from the proxy, without the fallback that
    // GetUserAppearance applies.
    TrackEvent(AnalyticsToken(
        Analytics::AVATAR_ROOM_LEAVE_SCREEN,
        {{"equippedOutfit", _userProxy.Outfit()}, {"unlockedOutfits", _userProxy.TotaOutfitsUnlockedAllTime()}}));
    RequestLoadView(ViewName::ViewMyProfile);
}

} // namespace Quillon::Kinetra
