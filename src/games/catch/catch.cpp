/*
 * Runs the catching game from the first throw to the award of points. The schedule gives throws,
 * LaunchItem turns each into an item in _catchItems, and the item's events come back as a call to
 * jump, a collision or the end of its path. A caught football scores, a missed one costs a life,
 * and both can end the game. With a screen reader there is a single lane, and much of the state
 * here serves to keep spoken cues from cutting each other off.
 */
#include "games/catch/catch.h"

#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "engine/input/screen_reader.h"
#include "services/input/external_input_controller.h"

namespace Quillon::Kinetra {

namespace {

using ItemType = CatchItem::ItemType;

constexpr float PLAYER_SPAWN_DIST = 20;
constexpr float FIRST_THROW_SECONDS = 2.5f;
constexpr float LOST_END_SECONDS = 1;
constexpr float BALLOON_GROAN_SECONDS = 0.5f;
// Difficulties 0 and 1 are practice, which ends after a set number of catches; from 2 on, play
// lasts until the lives are gone.
constexpr int PRACTICE_LEVELS = 2;
constexpr int PRACTICE_SCORE_TARGET = 500;
/// About how long the word that the game goes on takes to say.
constexpr double WENT_ON_WORDS_SECONDS = 1.5;
/// A lost life held for a call to jump is told this long after that call is due, should it not come.
constexpr double HELD_LIVES_SECONDS = 0.2;

struct Thrower {
    const char* gender;
    int skin, hair;
};

// Indexed by lane, so there must be an entry for each thrower in the field model.
constexpr Thrower THROWERS[] = {{"Girl", 6, 1}, {"Boy", 1, 4}, {"Girl", 3, 6}};

std::string_view CalloutFromType(ItemType pType) {
    return pType == ItemType::Football  ? Constants::CALLOUT_CATCH_FOOTBALL
           : pType == ItemType::Balloon ? Constants::CALLOUT_CATCH_BALLOON
                                        : Constants::CALLOUT_CATCH_COIN;
}

} // namespace

void Catch::Init() {
    BaseGame::Init();
    SetGameID(ID::Catch);
    // Read once, so the lanes, the schedule and the height of balloons agree for the whole game
    // even if the reader is switched meanwhile.
    _singleLane = ScreenReader::IsEnabled();

    SceneObject& field = CATCH_ASSETS.MakeModel("Field", _stage->Root());
    // The order of the children in the model gives the lane numbers: both lists are later indexed
    // by the lane of a throw.
    for (SceneObject* part : field.Children()) {
        if (part->Name() == "Thrower")
            _throwers.emplace_back(part->AddComponent<AvatarRenderer>());
        else if (part->Name() == "LaneEnd")
            _laneFailureParticles.emplace_back(GameAssets::MakeEffect("CatchMiss", part));
    }
    _player = CATCH_ASSETS.MakeModel("Catcher", _stage->Root()).AddComponent<CatchPlayer>();
    _player->Object().SetLocalPosition({0, 0, PLAYER_SPAWN_DIST});
    _player->Initialize(_singleLane ? CATCH_SCREENREADER_LANES : CATCH_LANES,
                        _singleLane ? 0 : ThrowSchedule::MIDDLE_LANE);
    _player->ObjectCollision.Add(*this, [this](CatchItem& pItem) { HandleObjectCollision(pItem); });
    ExternalInputController::OnExternalInputDidReceiveKey().Add(*this,
                                                                [this](KeyCode pKey) { HandleExternalInput(pKey); });
    // What was thrown and caught is told only where it cannot hold up or be cut off by a call to jump or a lost life.
    ScreenReader::ExpectUrgent(*this, [this] { return SecondsToUrgentCue(); });
}

void Catch::PrepareGameWorld() {
    const AvatarAppearance player = _mediator->UserAppearance();
    _player->SetAppearance(player);
    for (size_t lane = 0; lane < _throwers.size(); ++lane) {
        // Starts as a copy of the player's look, so whatever is not replaced below matches the
        // player.
        AvatarAppearance mate = player;
        mate.Outfit = Defines::Outfits[0];
        mate.Gender = THROWERS[lane].gender;
        mate.SkinTone = Defines::SkinColors[THROWERS[lane].skin];
        mate.HairColor = Defines::HairColors[THROWERS[lane].hair];
        _throwers[lane]->SetAppearance(mate);
        _throwers[lane]->GetAnimator()->SetController(CATCH_ASSETS.LoadClips("CatchController"));
    }
    // Once behind the overlay, so that the first real burst does not have to wait for its shader.
    _laneFailureParticles[ThrowSchedule::MIDDLE_LANE]->Play();
}

SensorInput::Thresholds Catch::DetermineAllowedMovements() const {
    using enum InputDirection;
    return {{Up, INPUT_THRESHOLD}, {Down, INPUT_THRESHOLD}, {Right, INPUT_THRESHOLD}, {Left, INPUT_THRESHOLD}};
}

void Catch::StartCountdown() {
    _sensorInput->OnInputPush.Set(*this, [this](const SensorInput::Report& pReport) { HandleInput(pReport); });
    _swipeInput->OnSwipeComplete.Set(*this,
                                     [this](InputDirection pDirection, Vec3 pEnd) { HandleSwipe(pDirection, pEnd); });
    OnLifeChanged(_lives);
    BaseGame::StartCountdown();
}

void Catch::StartGame() {
    BaseGame::StartGame();
    Mediator::PlayMusic("GameMusicLoop", BundleType::Catch);
    // Until this fires there is no schedule, and UpdateRunningState throws nothing.
    Tweens().DelayedCall(FIRST_THROW_SECONDS, [this] { _throwItems.emplace(Difficulty(), _singleLane); });
    RaiseCounter(&UserProxy::TotalCatchPlayedAllTime, &UserProxy::SetTotalCatchPlayedAllTime);
    SaveCounters();
}

void Catch::UpdateRunningState(float pDT) {
    // The fallback for a held count of lives: normally the next call to jump releases it in
    // AlertJump, but that call may not come.
    if (_livesHeldUntil && Time::SinceStart() >= *_livesHeldUntil)
        SayLivesLeft();
    if (_throwItems)
        for (const auto& [type, lane] : _throwItems->Advance(pDT))
            LaunchItem(type, lane);
}

void Catch::LaunchItem(ItemType pType, int pLane) {
    // With one lane there is nowhere to dodge to, so a balloon passes over a player who does not jump.
    const bool fliesHigh = pType == ItemType::Football || (pType == ItemType::Balloon && _singleLane);
    auto& item = CATCH_ASSETS.MakeModel(EnumName(pType), _stage->Root()).AddComponent<CatchItem>(pType, fliesHigh);
    _catchItems.emplace_back(item);
    // The events are connected before the windup starts the item on its way, so that none can be
    // lost.
    item.OnCompletedPath.AddOnce(*this, [this](CatchItem& pItem) { ItemPathCompleted(pItem); });
    item.OnAlertCatch.Add(*this, [this](CatchItem& pItem) { AlertJump(pItem); });
    AvatarRenderer& thrower = *_throwers[pLane];
    item.Windup(pLane, thrower.Object().Position(), {static_cast<float>(CATCH_LANES[pLane]), 0, PLAYER_SPAWN_DIST});
    thrower.GetAnimator()->SetTrigger("Throw");
    SayCue(Text::Format(Constants::CALLOUT_CATCH_ITEM, CalloutFromType(pType)), ScreenReader::Manner::IfClear);
}

void Catch::AlertJump(CatchItem& pItem) {
    // Coins and balloons need no jump. A football whose call comes within 1.5 seconds of the game
    // going on is spared: going on at 10.0, one called at 11.0 costs no life if missed, one called
    // at 11.6 does.
    if (pItem.CatchItemType() != ItemType::Football || !IsInPlay())
        return;
    // The word that the game goes on is heard whole, and a jump told after it is too late to answer.
    if (_wentOnAt && Time::SinceStart() - *_wentOnAt < WENT_ON_WORDS_SECONDS)
        pItem.IsSpared = true;
    // Nothing is as pressing: it is said at once and whole, over what was still to be said of the throws before.
    SayCue(Constants::CALLOUT_CATCH_JUMP, ScreenReader::Manner::Urgent);
    if (_livesHeldUntil)
        SayLivesLeft();
}

void Catch::SayLivesLeft() {
    // Cleared first, so that neither the frame update nor the next call to jump tells the same
    // loss again.
    _livesHeldUntil.reset();
    SayCue(Text::Format(Constants::CALLOUT_LIVES, _lives), ScreenReader::Manner::Urgent);
}

// Gives the seconds until the next urgent words, or nothing if none are due. With pJumpsOnly, held
// lives and footballs already called are left out.
std::optional<double> Catch::SecondsToUrgentCue(bool pJumpsOnly) const {
    if (!IsInPlay())
        return std::nullopt;
    std::optional<double> soonest;
    if (_livesHeldUntil && !pJumpsOnly)
        soonest = std::max(*_livesHeldUntil - Time::SinceStart(), 0.0);
    for (const auto& item : _catchItems) {
        if (item->CatchItemType() != ItemType::Football || item->HasBeenCaught || item->IsSpared ||
            (pJumpsOnly && item->HasAlerted()))
            continue;
        // Before its call a football is due at the call; after it, at the end of the flight, when
        // a miss would be told. If a flight took 2 seconds with the call halfway, a ball 0.4
        // seconds out would be due in 0.6 and a called one at 1.2 seconds in 0.8, so 0.6 is the
        // answer.
        const float due =
            item->HasAlerted() ? CatchItem::THROW_DURATION : CatchItem::ALERT_TIMING * CatchItem::THROW_DURATION;
        const double seconds = std::max(due - item->SecondsInFlight(), 0.f);
        soonest = std::min(soonest.value_or(seconds), seconds);
    }
    return soonest;
}

void Catch::Jump() {
    // Only an idle player can jump, so repeated pushes during a move neither stack up nor raise
    // the counter.
    if (!IsInPlay() || _player->State() != CatchPlayer::PlayerState::Idle)
        return;
    Mediator::PlaySound("CatchPlayerJump", BundleType::Catch);
    _player->MovePlayer(InputDirection::Up);
    RaiseCounter(&UserProxy::TotalJumpsAllTime, &UserProxy::SetTotalJumpsAllTime);
}

void Catch::HandleInput(const SensorInput::Report& pReport) {
    // The direction does not matter: one entry at or over the threshold is enough for a jump.
    if (std::ranges::any_of(pReport, [](const auto& pEntry) { return pEntry.second.inputForce >= INPUT_THRESHOLD; }))
        Jump();
}

void Catch::HandleSwipe(InputDirection pDirection, Vec3 pEndPosition) {
    // An upward swipe that ends at the zero point stands for the space key, which
    // HandleExternalInput answers with a jump. Let through, its x of 0 would count as the left
    // half and move the player left. For other swipes only the half of the screen they end in
    // counts: on a width of 1000, 700 is right and 500 is left.
    const bool isSpace = pDirection == InputDirection::Up && pEndPosition == Vec3();
    if (IsInPlay() && !isSpace)
        _player->MovePlayer(pEndPosition.x > static_cast<float>(Screen::Width()) / 2 ? InputDirection::Right
                                                                                     : InputDirection::Left);
}

void Catch::HandleExternalInput(KeyCode pKey) {
    if (pKey == KeyCode::Space)
        Jump();
    else if (IsInPlay() && (pKey == KeyCode::LeftArrow || pKey == KeyCode::RightArrow))
        _player->MovePlayer(pKey == KeyCode::LeftArrow ? InputDirection::Left : InputDirection::Right);
}

void Catch::HandleObjectCollision(CatchItem& pItem) {
    // The state is tested first, so a touch outside running play does not mark the item. The mark
    // makes a second touch count for nothing and later keeps ItemPathCompleted from taking a life.
    // The item itself stays listed until its path ends.
    if (_currentState != State::Running || std::exchange(pItem.HasBeenCaught, true))
        return;
    SayCue(Text::Format(Constants::CALLOUT_CATCH_PICKUP, CalloutFromType(pItem.CatchItemType())),
           ScreenReader::Manner::IfClear);
    if (pItem.CatchItemType() == ItemType::Football) {
        CatchFootball();
    } else if (pItem.CatchItemType() == ItemType::Coin) {
        AddScore(COIN_SCORE_VALUE);
        RaiseCounter(&UserProxy::TotalCoinsAllTime, &UserProxy::SetTotalCoinsAllTime);
        Mediator::PlaySound("Coin_PU", BundleType::Tag);
    } else {
        // A balloon costs neither points nor a life; its penalty is the sound alone.
        Mediator::PlaySound("BalloonPop", BundleType::Catch);
        Tweens().DelayedCall(BALLOON_GROAN_SECONDS, [] { Mediator::PlaySound("CaughtBalloon", BundleType::Catch); });
    }
}

void Catch::CatchFootball() {
    ++_footballsCaught;
    Mediator::PlaySound("CaughtFootball", BundleType::Catch);
    AddScore(FOOTBALL_SCORE_VALUE);
    RaiseCounter(&UserProxy::TotalBallsCaughtAllTime, &UserProxy::SetTotalBallsCaughtAllTime);
    // Beyond practice, catches only score, and the game ends by lost lives.
    if (Difficulty() >= PRACTICE_LEVELS)
        return;
    OnFootballsCaught(_footballsCaught);
    if (_footballsCaught >= PRACTICE_FOOTBALL_CATCH_AMOUNT) {
        EndGameAwardPoints(true);
        OnGameEnded(true, false);
    }
}

void Catch::AddScore(int pPoints) {
    _score += pPoints;
    OnScoreUpdate(pPoints);
}

void Catch::ItemPathCompleted(CatchItem& pItem) {
    // Flights that end after play has stopped take no life, and neither do footballs that were
    // caught or spared.
    if (pItem.CatchItemType() == ItemType::Football && !pItem.HasBeenCaught && !pItem.IsSpared &&
        _currentState == State::Running)
        MissFootball(pItem.Lane());
    // Taken off the list before the object is destroyed, so that the loops over _catchItems do not
    // meet a dead item.
    std::erase(_catchItems, Handle(pItem));
    pItem.Object().Destroy();
}

void Catch::MissFootball(int pLane) {
    OnFootballMissed();
    --_lives;
    _laneFailureParticles[pLane]->Play();
    _player->MissedFootball();
    // The call to jump for the next football goes first, should it be due before the lives left would be heard.
    const std::optional<double> jump = SecondsToUrgentCue(true);
    // If the lives took 1.2 seconds to say and the next call were due in 0.7, the lives would be
    // held for 0.9 seconds and normally follow that call; with the call due in 1.5, they are said
    // now. The last life is told at once, as no throw matters after it. The ball just missed is
    // still listed, but leaving out called balls keeps it from counting as the next.
    if (_lives > 0 && jump && *jump < ScreenReader::SecondsToSay(Text::Format(Constants::CALLOUT_LIVES, _lives)))
        _livesHeldUntil = Time::SinceStart() + *jump + HELD_LIVES_SECONDS;
    else
        SayLivesLeft();
    OnLifeChanged(_lives);
    if (_lives > 0)
        return;
    // Points are settled now; only the closing step waits, so that the miss can still be seen.
    EndGameAwardPoints(false);
    Tweens().DelayedCall(LOST_END_SECONDS, [this] { OnGameEnded(false, IsChallenge()); });
}

void Catch::EndGameAwardPoints(bool pLeveled) {
    EndGame();
    SayCue(Constants::CALLOUT_GAMEOVER);
    if (Difficulty() < PRACTICE_LEVELS)
        _mediator->SetScoreTarget(PRACTICE_SCORE_TARGET);
    _mediator->SetScoreAwarded(_score);
    // Winning level 0 gives level 1; winning level 1 gives the challenge level, because 2 is no
    // longer practice. The stored level is only ever raised, so replaying an early level takes
    // nothing away.
    const int next = Difficulty() + 1 < PRACTICE_LEVELS ? Difficulty() + 1 : Constants::CHALLENGE_DIFFICULTY;
    if (pLeveled && next > _mediator->CheckUnlockLevel(ID::Catch))
        _mediator->SetGameLevel(ID::Catch, next);
}

void Catch::Pause() {
    BaseGame::Pause();
    // Items, player and throwers are held only if the game was running; in another state this just
    // clears the swipe and leaves them moving.
    Freeze(_currentState == State::Running);
}

void Catch::Unpause() {
    BaseGame::Unpause();
    Freeze(false);
}

void Catch::RepeatWarnings() {
    if (!ScreenReader::IsEnabled() || !IsInPlay())
        return;
    // Noted even if no football is in the air after its call, because one may reach its call while
    // the words are still being said. AlertJump then spares it.
    _wentOnAt = Time::SinceStart();
    bool warned = false;
    for (const auto& item : _catchItems) {
        if (item->CatchItemType() == ItemType::Football && item->HasAlerted() && !item->HasBeenCaught) {
            // The player may have lost the timing of a call made before the break, so the ball
            // costs no life. One repeated call covers all such balls.
            item->IsSpared = true;
            warned = true;
        }
    }
    // After the word that the game goes on.
    if (warned)
        SayCue(Constants::CALLOUT_CATCH_JUMP, ScreenReader::Manner::Queue);
}

void Catch::Freeze(bool pFrozen) {
    // Cleared both on holding and on going on, so that a swipe begun on one side of the break does
    // not finish on the other.
    _swipeInput->ClearInput();
    _player->Pause(pFrozen);
    for (const auto& item : _catchItems)
        item->Pause(pFrozen);
    for (const auto& thrower : _throwers)
        thrower->GetAnimator()->SetEnabled(!pFrozen);
}

} // namespace Quillon::Kinetra
