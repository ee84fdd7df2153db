#pragma once

#include "avatar/figure/avatar_renderer.h"
#include "support/driver.h"

namespace Quillon::Kinetra {

/// A bare engine with all that an avatar needs: the default bundle and the teams.
class AvatarDriver final : public Driver {
public:
    AvatarDriver();

    /// Each number is another child, of another team; even ones are boys.
    AvatarAppearance Child(size_t pNumber, std::string pOutfit = "Generic") const;
    /// Puts an avatar on a stage of its own.
    static AvatarRenderer& Show(const AvatarAppearance& pAppearance);
    /// Those of the players, and the one that only an opponent wears.
    static std::vector<std::string> AllOutfits();

private:
    TeamList _teams;
};

} // namespace Quillon::Kinetra
