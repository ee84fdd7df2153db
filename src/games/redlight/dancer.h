#pragma once

#include "avatar/figure/avatar_renderer.h"
#include "engine/world/stage.h"
#include "games/redlight/lights.h"

namespace Quillon::Kinetra {

/// One of the three avatars on the stage. It goes on an object that has an AvatarRenderer among its children.
class Dancer : public Component {
public:
    QUILLON_NESTED_ENUM(DancerState, Moving, Freezing, MessingUp, Spawning, Dead, Idle, Victory);

    static constexpr std::string_view TWEEN_ID_WOBBLE = "TWEEN_ID_WOBBLE";
    /// The wobble's tilt, in degrees.
    static constexpr float PUNCH = 0.7f;
    /// The longest half-swing of the wobble.
    static constexpr float DURATION = 0.6f;

    DancerState State() const { return _state; }
    void SetState(DancerState pState);
    /// Names the avatar's speed tween too. Set it before Init.
    std::string DancerID;

    virtual void Init();
    virtual void UpdateDancer(float pDeltaTime);
    virtual void SetAppearance(const AvatarAppearance& pAppearance);
    virtual void Pause();
    virtual void Unpause();
    bool IsWobbling() const { return _isWobbling; }
    bool IsMessingUp() const { return _isMessingUp; }
    AvatarRenderer* Renderer() const { return _dancerRenderer.Get(); }

protected:
    virtual void DancerStateChanged();
    virtual void Move();
    virtual void Freeze();
    virtual void Kill();
    virtual void Respawn();
    virtual void Idle();
    virtual void Celebrate();
    virtual void StartMessingUp();
    virtual void UpdateMessingUpDuration(float pDeltaTime);
    virtual void StartWobble();
    virtual void StopWobble();
    virtual void Teardown();

    void OnDestroyed() override { Teardown(); }
    /// Speed from a to b in a second, for ever back and forth with pLoop.
    void Speed(float pFrom, float pTo, bool pLoop) const;
    void Play(Defines::AvatarAnimation pAnimation) const;
    void Expression(int pCell) const;
    /// A delayed call that pauses with the dancer and ends with it.
    void After(float pSeconds, Action pCallback);

    DancerState _state = DancerState::Idle;
    Handle<AvatarRenderer> _dancerRenderer;
    int randomDanceNum = 0;
    float _currentMessUpDuration = 0;
    float _maxMessUpDuration = 1;
    bool _isMessingUp = false;
    bool _isWobbling = false;
    std::string _wobbleID;
};

/// The player's own dancer, which follows the light and the game's judgement.
class DancingPlayer final : public Dancer {
public:
    void Init() override;
    void SetLights(Lights& pLights) { _lights = pLights; }
    void UpdatePlayerState(Lights::LightColour pColour);

protected:
    void UpdateMessingUpDuration(float pDeltaTime) override;
    void Teardown() override;

private:
    Handle<Lights> _lights;
};

/// A computer dancer: three mistakes knock it out, with an "out" icon over it.
class DancingOpponent final : public Dancer {
public:
    static constexpr std::string_view TWEEN_ID_OUT = "TWEEN_ID_OUT";
    static constexpr int MAX_MESS_UPS = 3;

    void Init() override;
    void UpdateDancer(float pDeltaTime) override;
    void Pause() override;
    void Unpause() override;
    /// The icon that floats over it, a model whose material "Out" can fade.
    void SetOutIcon(SceneObject& pCanvas, Camera& pCamera) {
        _outIconCanvas = pCanvas;
        _camera = pCamera;
    }
    int MessUps() const { return _currentMessUpCount; }
    bool IsOffScreen() const { return _isOffScreen; }
    float OutIconAlpha() const;

    bool IsAlive = true;
    bool IsChallengeMode = false;
    int IndexInOpponentsArray = 0;
    Event<int> OnResetState;
    Event<int> OnRespawn;

protected:
    void StartMessingUp() override;
    void UpdateMessingUpDuration(float pDeltaTime) override;
    void Kill() override;
    void Respawn() override;
    void Teardown() override;

private:
    void SetOutIconVisibility(bool pIsVisible);

    Handle<SceneObject> _outIconCanvas;
    Handle<Camera> _camera;
    Material* _outIcon = nullptr;
    int _currentMessUpCount = 0;
    bool _isOffScreen = false;
};

} // namespace Quillon::Kinetra
