#pragma once

#include "avatar/room/selectors.h"
#include "data/avatar_appearance.h"
#include "frame/views/view.h"

namespace Quillon::Kinetra {

/// An outfit's spoken name, such as "Pirate Costume".
std::string OutfitCallout(int pId);

/// The room's reads and writes of the player. Every choice is saved at once.
class ViewAvatarRoomMediator final : public ViewMediator {
public:
    explicit ViewAvatarRoomMediator(View& pView);

    // What the profile holds, or the default where that is nothing the room knows.
    AvatarAppearance GetUserAppearance() const;
    int GetOutfitId() const;
    int GetBackground() const;
    int GetCelebration() const;

    // What the three tabs offer, in order.
    std::vector<TrayItem> GetOutfits() const;
    static std::vector<TrayItem> GetBackgrounds();
    std::vector<TrayItem> GetCelebrations() const;

    void SetAvatarOutfit(const std::string& pOutfit);
    void SetBackground(int pBackground);
    void SetCelebration(int pCelebration);
    void ChangeGender(const std::string& pGender);
    void SaveSkinTone(Color pColour);
    void SaveHairColor(Color pColour);
    /// The marks on new outfits and celebrations last for one visit.
    void ClearNewItems();

    void ShowFtuxPopupIfUnseen();
    static void ShowBack();
    static void HideBack();

private:
    void Leave();

    UserProxy& _userProxy;
};

} // namespace Quillon::Kinetra
