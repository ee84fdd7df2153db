#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Quillon::Kinetra::inline DataModels {

/// One team of the league. Colours are RRGGBB, with or without a leading '#'.
struct TeamData {
    std::string Name;
    std::string Abbreviation;
    std::string BackgroundHex;
    std::string AccentHex;
    std::string AvatarPrimaryColorHex;
    std::string AvatarSecondaryColorHex;
    std::string RoomPrimaryColorHex;
    std::string RoomSecondaryColorHex;
};

using TeamDataPtr = std::shared_ptr<const TeamData>;
using TeamList = std::vector<TeamDataPtr>;

/// The content database's version row.
struct DatabaseData {
    static constexpr int LATEST_VERSION = 4;

    int Version = 0;
};

} // namespace Quillon::Kinetra::inline DataModels
