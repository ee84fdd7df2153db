/*
 * Prepares a driver to draw avatars without launching the app. The constructor loads the common
 * bundle and reads the teams from the database in the data folder, and Child then makes up
 * appearances from a number that Show can put on the scene.
 */
#include "support/avatar_driver.h"

#include "data/defines.h"
#include "data/store/team_database.h"
#include "engine/io/files.h"
#include "frame/assets/asset_manager.h"

namespace Quillon::Kinetra {

AvatarDriver::AvatarDriver() {
    AssetManager::Instance().SetDefaultBundleType(BundleType::Common);
    AssetManager::Instance().AddAssetBundle(AssetBundle::Load(Files::StreamingFolder() / "android/common.rcc"),
                                            BundleType::Common);
    TeamDatabase database(DataFolder());
    database.Check();
    _teams = database.Teams();
}

// The same number gives the same child. Number 0 is a boy with the first skin tone, the fifth hair
// colour and the first team, given more than five hair colours. The indexes wrap around, and the
// last hair colour is left out.
AvatarAppearance AvatarDriver::Child(size_t pNumber, std::string pOutfit) const {
    return {.Outfit = std::move(pOutfit),
            .Gender = pNumber % 2 == 0 ? "Boy" : "Girl",
            .SkinTone = Defines::SkinColors[pNumber * 3 % Defines::SkinColors.size()],
            .HairColor = Defines::HairColors[(pNumber + 4) % (Defines::HairColors.size() - 1)],
            .Team = _teams.at(pNumber % _teams.size())};
}

AvatarRenderer& AvatarDriver::Show(const AvatarAppearance& pAppearance) {
    auto& avatar = Templates::Instantiate<AvatarRenderer>("UI/Parts/Avatar", Scene::Root());
    avatar.Object().SetSize({1000, 1400});
    avatar.SetAppearance(pAppearance);
    return avatar;
}

std::vector<std::string> AvatarDriver::AllOutfits() {
    // A copy, so that adding to it leaves the shared list alone.
    auto outfits = Defines::Outfits;
    outfits.push_back("Astronaut");
    return outfits;
}

} // namespace Quillon::Kinetra
