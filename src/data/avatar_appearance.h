#pragma once

#include "data/team_data.h"
#include "engine/core/color.h"

#include <string>

namespace Quillon::Kinetra {

/// What an avatar looks like.
struct AvatarAppearance {
    std::string Outfit; ///< An outfit key without gender, such as "Ninja".
    std::string Gender; ///< "Boy" or "Girl".
    Color SkinTone = Color::Bytes(255, 227, 190);
    Color HairColor = Color::Bytes(115, 68, 42);
    int Expression = 0;
    int Pose = 0;
    TeamDataPtr Team;             ///< Gives the team colours and the logo; may be none.
    std::string TeamAbbreviation; ///< For where only the name of a team is known.
};

} // namespace Quillon::Kinetra
