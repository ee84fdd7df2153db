/*
 * Checks the fixed list of teams against what the screens need: a lookup by abbreviation that
 * finds the same team, colors that parse and stand out from each other, and pictures in the two
 * asset bundles under the names built from the abbreviation.
 */
#include "data/data_fixture.h"

#include "engine/io/asset_bundle.h"

#include <cmath>

namespace Quillon::Kinetra {
namespace {

using Teams = DataFixture;

// Relative luminance with the 0.05 of the contrast formula already added, so that dividing two
// results gives the contrast: 1.05 for white over 0.05 for black is 21.
float Luminance(const std::string& pHex) {
    const Color color = Color::Parse(pHex).value();
    const auto linear = [](float pValue) {
        return pValue <= 0.04045f ? pValue / 12.92f : std::pow((pValue + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b) + 0.05f;
}

TEST_F(Teams, EachHasAReadableNameAndItsPictures) {
    Start();
    const auto common = AssetBundle::Load(Files::StreamingFolder() / "android/common.rcc");
    const auto crests = AssetBundle::Load(Files::StreamingFolder() / "android/team.rcc");
    ASSERT_TRUE(common && crests);
    for (const TeamDataPtr& team : DataManager::Instance().GetCachedTeams()) {
        SCOPED_TRACE(team->Name);
        EXPECT_EQ(DataManager::Instance().GetTeamByAbbreviation(team->Abbreviation), team);
        const float contrast = Luminance(team->AccentHex) / Luminance(team->BackgroundHex);
        // Either color may be the lighter one; a quotient of 0.2 counts as 5.
        EXPECT_GE(std::max(contrast, 1 / contrast), 4.5f);
        for (const std::string& hex : {team->AvatarPrimaryColorHex, team->AvatarSecondaryColorHex,
                                       team->RoomPrimaryColorHex, team->RoomSecondaryColorHex})
            EXPECT_TRUE(Color::Parse(hex));
        EXPECT_NE(crests->GetSprite(team->Abbreviation), "");
        EXPECT_NE(common->GetSprite("Large" + team->Abbreviation), "");
        EXPECT_NE(common->GetSprite("Text" + team->Abbreviation), "");
    }
}

} // namespace
} // namespace Quillon::Kinetra
