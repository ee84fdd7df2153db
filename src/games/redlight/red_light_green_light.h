#pragma once

#include "games/frame/base_game.h"
#include "games/frame/game_assets.h"
#include "games/redlight/camera_controls.h"
#include "games/redlight/opponent_behaviour.h"
#include "games/redlight/red_light_green_light_world.h"
#include "games/redlight/shake_manager.h"

namespace Quillon::Kinetra {

inline constexpr GameAssets RLGL_ASSETS{BundleType::RedLightGreenLight};

/// Red light, green light: one timed round in which the child dances by shaking on green and holds still on red,
/// beside two computer dancers who are knocked out by their own mistakes.
class RedLightGreenLight final : public BaseGame {
public:
    using GameEnded = Event<bool, bool>;

    static constexpr float INPUT_THRESHOLD = 0.01f;
    static constexpr std::array<float, 2> ROUND_TIME_CONSTANTS{60, 120};
    static constexpr int MAX_SCORE = 99999;
    /// The coach warns of moving on red only while more than this is left of the round.
    static constexpr float COACH_WARNING_LAST_SECONDS = 2.5f;
    static constexpr float END_DELAY_SECONDS = 2.5f;

    void Init() override;
    void StartGame() override;
    void EndGame() override;
    void Pause() override;
    void Unpause() override;
    /// The light that is showing.
    void RepeatWarnings() override;

    /// What the dance button does.
    void Dance() { _shakeManager->Press(); }
    int TotalScore() const { return _totalScore; }
    float CurrentRoundTime() const { return _currentRoundTime; }
    /// From 1 at the start to 0 at the end; 0 for a round of no length.
    float ShareOfRoundLeft() const { return _roundTime == 0 ? 0 : _currentRoundTime / _roundTime; }
    const Lights& GetLights() const { return *_lights; }
    const DancingPlayer& Player() const { return *_dancingPlayer; }
    const OpponentBehaviour& Opponents() const { return *_opponentBehaviour; }
    const CameraControls& Cameras() const { return *_cameraControls; }
    const RedLightGreenLightWorld& World() const { return *_world; }

    // Tuning, set afresh for every round.
    float ShakingDurationThreshold = 0.1f;
    float FreezingDurationThreshold = 1;
    float ScoreMultiplier = 20;
    float BaseFreezingPoint = 3;
    float FreezingBonusIncrement = 0.3f;

    /// The total score as text, after every update.
    Event<std::string> OnScoreIncrease;
    /// The seconds left.
    Event<float> OnTimeUpdated;
    Event<Lights::LightColour> OnLightSwitched;
    /// Whether the round ran out, and whether it was the challenge.
    GameEnded OnGameEnded;

private:
    void PrepareGameWorld() override;
    SensorInput::Thresholds DetermineAllowedMovements() const override;
    void UpdateRunningState(float pDeltaTime) override;

    void LightSwitched(Lights::LightColour pColour);
    void UpdateScore(float pDeltaTime);
    void HandleCoachWarningVO();
    void RaiseScore();
    bool IsMoving() const;

    Handle<RedLightGreenLightWorld> _world;
    Handle<Lights> _lights;
    Handle<ShakeManager> _shakeManager;
    Handle<OpponentBehaviour> _opponentBehaviour;
    Handle<DancingPlayer> _dancingPlayer;
    Handle<PointsParticle> _pointsParticle;
    Handle<CameraControls> _cameraControls;

    int _totalScore = 0;
    float _currentFreezingBonus = 0;
    float _currentShakingDuration = 0;
    float _currentFreezingDuration = 0;
    float _currentRoundTime = 0;
    float _roundTime = 0;
    bool _isDanceComplete = false;
    bool _isCoachDoneWarning = false;
    Lights::LightColour _currentColor = Lights::LightColour::Red;
    Tween _endDelay;
};

} // namespace Quillon::Kinetra
