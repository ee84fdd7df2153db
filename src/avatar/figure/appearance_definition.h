/*
 * Holds the fixed looks of the computer's opponents as constants that are built once, when the
 * program starts. Each names an outfit, a gender and a team, and takes its colours from the shared
 * palettes by position, so reordering a palette changes these figures as well.
 */
#pragma once

#include "data/avatar_appearance.h"
#include "data/defines.h"

/// How the computer's opponents look. A game that wants one in its team's colours looks the team up, in a copy.
namespace Quillon::Kinetra::AppearanceDefinition {

// Positions count from 0, and the checked access throws for one past the palette's end. That would
// happen before main is entered, where its handler cannot catch it.
inline AvatarAppearance Preset(const char* pOutfit, const char* pGender, size_t pSkin, size_t pHair,
                               const char* pTeam) {
    return {.Outfit = pOutfit,
            .Gender = pGender,
            .SkinTone = Defines::SkinColors.at(pSkin),
            .HairColor = Defines::HairColors.at(pHair),
            .TeamAbbreviation = pTeam};
}

// Skin 1 and hair 1 are the second entry of each palette.
inline const AvatarAppearance NINJA = Preset("Ninja", "Boy", 1, 1, "PAN");
inline const AvatarAppearance SAFARI = Preset("Safari", "Girl", 4, 4, "SLO");
inline const AvatarAppearance ASTRONAUT = Preset("Astronaut", "Girl", 6, 1, "OWL");
inline const AvatarAppearance DJ = Preset("DJ", "Girl", 6, 6, "OCT");
inline const AvatarAppearance BEACH_BUD = Preset("BeachBud", "Boy", 3, 5, "CRB");
inline const AvatarAppearance MAD_SCIENTIST = Preset("MadScientist", "Boy", 0, 4, "FRG");
inline const AvatarAppearance SECRET_AGENT = Preset("SecretAgent", "Girl", 1, 6, "RAC");
inline const AvatarAppearance SAMURAI = Preset("Samurai", "Boy", 7, 1, "FOX");
inline const AvatarAppearance STREET_ARTIST = Preset("StreetArtist", "Girl", 2, 2, "FLA");
inline const AvatarAppearance CHEF = Preset("Chef", "Boy", 4, 6, "BEE");
inline const AvatarAppearance LUMBERJACK = Preset("Lumberjack", "Boy", 0, 2, "HED");
inline const AvatarAppearance KNIGHT = Preset("Knight", "Girl", 6, 6, "NAR");
inline const AvatarAppearance ADVENTURER = Preset("Adventurer", "Boy", 4, 6, "TUR");
// The two numbers are independent: the first entry for skin, the eighth for hair.
inline const AvatarAppearance ROYALTY = Preset("Royalty", "Girl", 0, 7, "PEN");
inline const AvatarAppearance FOOTBALLER_2055 = Preset("2055Footballer", "Boy", 2, 0, "WHA");

} // namespace Quillon::Kinetra::AppearanceDefinition
