#pragma once

#include "engine/ui/particles.h"
#include "games/runner/course/segment_template.h"

namespace Quillon::Kinetra {

/// Something in a lane that must be jumped, slid under or passed by.
class Obstacle final : public Component {
public:
    /// The bar of a slide obstacle waits overhead for its Rumble, unless it is to be down from the start.
    Obstacle(ObstacleType pType, bool pStartsDown) : _type(pType), _startsDown(pStartsDown) {}

    ObstacleType Type() const { return _type; }
    void Explode(ParticleEffect& pExplosion);
    /// Shakes, then drops into the runner's way.
    void Rumble();
    void ResetObstacle();
    void Pause() { _rumble.Pause(); }
    void Unpause() { _rumble.Play(); }

private:
    ObstacleType _type;
    bool _startsDown;
    Bound<SceneObject> _obstacleVisual{this, "Visual"};
    Tween _rumble;
};

class Coin final : public Component {
public:
    /// Starts to bob and spin.
    void InitTweens(float pDelay);
    void Burst(ParticleEffect& pExplosion);
    void ResetCoin();
    void Pause();
    void Unpause();

private:
    Bound<SceneObject> _mesh{this, "Mesh"};
    Bound<SceneObject> _blobShadow{this, "Shadow"};
    Tween _bob;
    Tween _spin;
};

} // namespace Quillon::Kinetra
