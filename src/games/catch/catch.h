#pragma once

#include "games/catch/catch_player.h"
#include "games/catch/throw_schedule.h"
#include "games/frame/base_game.h"

namespace Quillon::Kinetra {

/// The catching game: three team-mates throw footballs to jump for, coins to collect and water balloons to dodge.
class Catch final : public BaseGame {
public:
    static inline const std::vector<int> CATCH_LANES{-15, 0, 15};
    static inline const std::vector<int> CATCH_SCREENREADER_LANES{0};
    static constexpr float INPUT_THRESHOLD = 0.05f;
    static constexpr int FOOTBALL_SCORE_VALUE = 100;
    static constexpr int COIN_SCORE_VALUE = 50;
    static constexpr int PRACTICE_FOOTBALL_CATCH_AMOUNT = 5;

    void Init() override;
    void StartCountdown() override;
    void StartGame() override;
    void Pause() override;
    void Unpause() override;
    void RepeatWarnings() override;

    /// What a jerk of the device and the Space key do.
    void Jump();
    void LaunchItem(CatchItem::ItemType pType, int pLane);

    const CatchPlayer& Player() const { return *_player; }
    const std::vector<Handle<CatchItem>>& Items() const { return _catchItems; }

    /// Whether the level is complete, and whether it was the challenge.
    Event<bool, bool> OnGameEnded;
    Event<int> OnLifeChanged;
    Event<int> OnFootballsCaught;
    /// The points just won.
    Event<int> OnScoreUpdate;
    Event<> OnFootballMissed;

private:
    void PrepareGameWorld() override;
    SensorInput::Thresholds DetermineAllowedMovements() const override;
    void UpdateRunningState(float pDT) override;

    bool IsInPlay() const { return _currentState == State::Running && !_paused; }
    void Freeze(bool pFrozen);
    void HandleInput(const SensorInput::Report& pReport);
    void HandleSwipe(InputDirection pDirection, Vec3 pEndPosition);
    void HandleExternalInput(KeyCode pKey);
    void HandleObjectCollision(CatchItem& pItem);
    void AlertJump(CatchItem& pItem);
    /// Until the next call to jump, and unless only those are asked for, the lives left that a football flying past
    /// would cost.
    std::optional<double> SecondsToUrgentCue(bool pJumpsOnly = false) const;
    void SayLivesLeft();
    void CatchFootball();
    void ItemPathCompleted(CatchItem& pItem);
    void MissFootball(int pLane);
    void AddScore(int pPoints);
    void EndGameAwardPoints(bool pLeveled);

    Handle<CatchPlayer> _player;
    std::vector<Handle<AvatarRenderer>> _throwers;
    std::vector<Handle<ParticleEffect>> _laneFailureParticles;
    std::vector<Handle<CatchItem>> _catchItems;
    std::optional<ThrowSchedule> _throwItems;
    bool _singleLane = false;
    /// When the game last went on after a pause, and said so.
    std::optional<double> _wentOnAt;
    /// A lost life is told just after a call to jump that comes before it could be heard, or at the latest then.
    std::optional<double> _livesHeldUntil;
    int _lives = 3;
    int _footballsCaught = 0;
    int _score = 0;
};

} // namespace Quillon::Kinetra
