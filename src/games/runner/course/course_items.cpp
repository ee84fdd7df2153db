#include "games/runner/course/course_items.h"

namespace Quillon::Kinetra {

namespace {

constexpr float SHAKE_DEGREES = 15;
constexpr float SHAKE_SECONDS = 0.45f;
constexpr float DROP_HEIGHT = 2;
constexpr float DROP_SECONDS = 0.35f;

constexpr Vec3 COIN_PLACE{0, 1, 0};
constexpr float BOB_HEIGHT = 0.4f;
constexpr float BOB_SECONDS = 0.75f;
constexpr Vec3 FULL_TURN{0, 360, 0};
constexpr float SPIN_SECONDS = 1.5f;

void PlayAt(ParticleEffect& pEffect, const SceneObject& pPlace) {
    pEffect.Object().SetPosition(pPlace.Position());
    pEffect.Play();
}

} // namespace

void Obstacle::Explode(ParticleEffect& pExplosion) {
    _obstacleVisual->SetActive(false);
    PlayAt(pExplosion, *_obstacleVisual);
}

void Obstacle::Rumble() {
    if (_startsDown || _rumble.IsActive() || _obstacleVisual->LocalPosition().y < 0)
        return;
    _rumble = Tweens()
                  .Sequence()
                  .Append(Tweens().ShakeRotation(_obstacleVisual, Vec3::All(SHAKE_DEGREES), SHAKE_SECONDS))
                  .Append(Tweens().Move(_obstacleVisual, Axis::Y, -DROP_HEIGHT, DROP_SECONDS).Ease(Ease::InBack));
}

void Obstacle::ResetObstacle() {
    _rumble.Kill();
    _obstacleVisual->SetActive(true);
    _obstacleVisual->SetLocalEuler({});
    _obstacleVisual->SetLocalPosition({0, _startsDown ? -DROP_HEIGHT : 0, 0});
}

void Coin::InitTweens(float pDelay) {
    _bob = Tweens()
               .Move(_mesh, Axis::Y, COIN_PLACE.y + BOB_HEIGHT, BOB_SECONDS)
               .Ease(Ease::InOutSine)
               .Loops(Tween::FOREVER, LoopType::Yoyo)
               .Delay(pDelay);
    _spin = Tweens().Rotate(_mesh, FULL_TURN, SPIN_SECONDS).Ease(Ease::Linear).Loops(Tween::FOREVER).Delay(pDelay);
}

void Coin::Burst(ParticleEffect& pExplosion) {
    _mesh->SetActive(false);
    _blobShadow->SetActive(false);
    PlayAt(pExplosion, *_mesh);
}

void Coin::ResetCoin() {
    _bob.Kill();
    _spin.Kill();
    _mesh->SetActive(true);
    _blobShadow->SetActive(true);
    _mesh->SetLocalPosition(COIN_PLACE);
    _mesh->SetLocalEuler({});
}

void Coin::Pause() {
    _bob.Pause();
    _spin.Pause();
}

void Coin::Unpause() {
    _bob.Play();
    _spin.Play();
}

} // namespace Quillon::Kinetra
