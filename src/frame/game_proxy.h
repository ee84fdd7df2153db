#pragma once

#include "engine/scene/scene_object.h"
#include "frame/bus/proxy.h"

namespace Quillon::Kinetra {

enum class GameID;

struct GameModel : Model {
    GameModel() { Reset(); }
    virtual ~GameModel() = default;
    /// Gives the model its first values again. This one has none to give.
    virtual void Reset() {}

    GameID gameID{};
    /// What a first-run tour points at.
    Handle<SceneObject> onboardingTarget;
};

/// Remembers which mini-game is, or last was, in play.
class GameProxy final : public Proxy {
public:
    GameID GetGameID() const { return _gameModel.gameID; }
    void SetGameID(GameID pId) { _gameModel.gameID = pId; }
    SceneObject* GetOnboardingTarget() const { return _gameModel.onboardingTarget.Get(); }
    void SetOnboardingTarget(SceneObject* pTarget) { _gameModel.onboardingTarget = pTarget; }
    void Reset() { _gameModel.Reset(); }

private:
    GameModel _gameModel;
};

} // namespace Quillon::Kinetra
