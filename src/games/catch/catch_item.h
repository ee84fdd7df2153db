#pragma once

#include "engine/core/named_enum.h"
#include "games/frame/game_assets.h"

namespace Quillon::Kinetra {

inline constexpr GameAssets CATCH_ASSETS{BundleType::Catch};

/// A thrown thing, on the root of its model: it is drawn back, then flies along its lane past the player.
class CatchItem final : public Component {
public:
    QUILLON_NESTED_ENUM(ItemType, None, Football, Balloon, Coin);

    static constexpr float WINDUP_DURATION = 2;
    static constexpr float THROW_DURATION = 4;
    /// The shares of the flight at which it is time to jump, and at which the item is above the player.
    static constexpr float ALERT_TIMING = 0.5f;
    static constexpr float ARRIVAL_TIMING = 0.75f;

    /// A high one can only be reached with a jump.
    CatchItem(ItemType pType, bool pFliesHigh) : _type(pType), _fliesHigh(pFliesHigh) {}

    /// The points on the ground where its thrower and the player of its lane stand.
    void Windup(int pLane, Vec3 pThrower, Vec3 pCatcher);
    /// It has been caught: it bursts, and soon after reports the end of its path.
    void Consume();
    void Pause(bool pPause);

    ItemType CatchItemType() const { return _type; }
    int Lane() const { return _lane; }
    /// Negative during the wind-up.
    float SecondsInFlight() const { return _age - WINDUP_DURATION; }

    /// The child was told to jump for it.
    bool HasAlerted() const { return _alertSent; }

    bool HasBeenCaught = false;
    /// Missing it costs no life.
    bool IsSpared = false;
    Event<CatchItem&> OnAlertCatch;
    Event<CatchItem&> OnCompletedPath;

private:
    void OnCreated() override;
    void OnUpdate(float pDeltaTime) override;
    void Fly(float pShare);
    void MarkGround();

    ItemType _type;
    bool _fliesHigh;
    int _lane = 0;
    float _age = 0;
    bool _paused = false;
    bool _alertSent = false;
    Vec3 _thrower, _catcher;
    /// From the thrower, in the screen's orientation at the wind-up.
    Vec3 _pullbackStart, _pullbackEnd;

    Bound<SceneObject> _tossedObject{this, "Body"};
    Bound<SceneObject> _shadow{this, "Shadow"};
    Bound<SceneObject> _target{this, "Target"};
    Bound<SceneObject> _jumpCue{this, "JumpCue", Presence::Optional};
    Handle<ParticleEffect> _flightParticles;
};

} // namespace Quillon::Kinetra
