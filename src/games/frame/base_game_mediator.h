#pragma once

#include "data/user_proxy.h"
#include "frame/bus/mediator.h"

namespace Quillon::Kinetra {

/// A game's door to the player's data. Every setter saves the profile.
class BaseGameMediator final : public Mediator {
public:
    using Mediator::Mediator;

    void SetGameID(GameID pID);
    GameID GetGameID() const;
    AvatarAppearance UserAppearance() const { return GetUserProxy()->GetUserAppearance(); }

    /// Hands the score to the results screen.
    void SetScoreAwarded(int pValue);
    void SetScoreTarget(int pValue);
    void SetGameLevel(GameID pGameId, int pLevel);
    /// The highest level unlocked.
    int CheckUnlockLevel(GameID pGameId) const { return GetUserProxy()->GetGameLevel(pGameId); }
    int GetHighscore() const { return GetUserProxy()->GetGameHighScore(GetGameID()); }
};

} // namespace Quillon::Kinetra
