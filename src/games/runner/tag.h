#pragma once

#include "games/frame/base_game.h"
#include "games/runner/chase_camera.h"
#include "games/runner/course/landscape.h"
#include "games/runner/course/running_course.h"
#include "games/runner/runners/running_opponent.h"
#include "games/runner/runners/running_player.h"

namespace Quillon::Kinetra {

/// The three-lane runner. A practice level is a race over a fixed course, won by reaching its end and catching the
/// opponent; the challenge goes on until the lives are gone.
class Tag final : public BaseGame {
public:
    void Init() override;
    void StartCountdown() override;
    void StartGame() override;
    void EndGame() override;
    void Pause() override;
    void Unpause() override;
    void RepeatWarnings() override;
    /// Starts a practice level again from the countdown.
    void Reset();

    RunningPlayer& Player() const { return *_player; }
    /// Null in the challenge.
    RunningOpponent* Opponent() const { return _opponent.Get(); }
    RunningCourse& Course() const { return *_runningCourse; }
    /// In a practice level only.
    const AvatarAppearance& OpponentAppearance() const;

    /// The end sequence is over: whether the level was completed, and whether it was the challenge.
    Event<bool, bool> OnGameEnded;
    /// The lives that are left; also raised when the countdown starts.
    Event<int> OnObstacleHit;
    Event<ObstacleType, Runner::Lane> OnObstacleInbound;
    Event<int> OnScoreUpdate;
    Event<int, bool> OnPointsPopup;
    /// How much of a practice level the player and the opponent have run, from 0 to 1 and beyond.
    Event<float, float> OnUpdateProgressMeter;

private:
    SensorInput::Thresholds DetermineAllowedMovements() const override;
    void PrepareGameWorld() override;
    void UpdateRunningState(float pDT) override;

    void ListenToPlayer();
    void UpdateRace(float pDT);
    void OnExitEndSegment();
    void HandleOnObstacleHit();
    void OnResetWorldRelativeToOrigin();
    void PlayEndCameraSeq();

    Handle<RunningPlayer> _player;
    Handle<RunningOpponent> _opponent;
    Handle<RunningCourse> _runningCourse;
    Handle<RunningCourseChallenge> _challengeCourse;
    Handle<Landscape> _landscape;
    Handle<ChaseCamera> _chaseCamera;
    bool _isRunComplete = false;
    bool _isRubberBandActive = false;
};

} // namespace Quillon::Kinetra
