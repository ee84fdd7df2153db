/*
 * Builds the runner's scene and then acts mostly as a switchboard: the player object raises events
 * for segments, obstacles, coins and sounds, and the handlers here pass them on to the course, the
 * camera, the profile's counters and the view. In a running frame UpdateRunningState moves the
 * player, then the camera, then the landscape and, where there is an opponent, the race. Losing
 * the last life and beating the opponent both lead to PlayEndCameraSeq, whose tween raises
 * OnGameEnded. A challenge has _challengeCourse and no _opponent, a practice level the reverse, so
 * both handles are tested for null to tell the modes apart.
 */
#include "games/runner/tag.h"

#include "avatar/figure/appearance_definition.h"
#include "data/data_manager.h"
#include "engine/core/text.h"
#include "engine/input/screen_reader.h"

namespace Quillon::Kinetra {

namespace {

// Names the end sequence so that Pause and Unpause can hold and resume it without keeping a handle
// to the tween.
constexpr std::string_view TWEEN_ID_END_CAM = "TweenIDEndCam";

constexpr float SIDEWAYS_THRESHOLD = 0.145f;
constexpr float UP_THRESHOLD = 0.35f;
constexpr float DOWN_THRESHOLD = 0.2f;

// Compared with lead.Dot(lead), which spares a square root: 5 stands for about 2.24 units of
// distance, 10 for about 3.16.
constexpr float TAUNT_DISTANCE_SQUARED = 5;
constexpr float SHOVE_DISTANCE_SQUARED = 10;
constexpr Vec3 FACING_CAMERA{0, 180, 0};
constexpr float TURN_SECONDS = 0.5f;
constexpr float END_LINGER_SECONDS = 2;

void PlaySound(std::string_view pName) {
    Mediator::PlaySound(pName, BundleType::Tag);
}

} // namespace

void Tag::Init() {
    BaseGame::Init();
    SetGameID(ID::Tag);
    _keyboardSensorInput = true;
}

SensorInput::Thresholds Tag::DetermineAllowedMovements() const {
    using enum InputDirection;
    return {{Left, SIDEWAYS_THRESHOLD}, {Right, SIDEWAYS_THRESHOLD}, {Up, UP_THRESHOLD}, {Down, DOWN_THRESHOLD}};
}

// As the preset stands: it names a team but is given none, so the opponent wears its costume's own colours.
const AvatarAppearance& Tag::OpponentAppearance() const {
    using namespace AppearanceDefinition;
    // The array holds pointers, so the reference returned is to the preset itself and outlives the
    // temporary array. at() throws std::out_of_range for a difficulty outside 0 to 4.
    return *std::array{&LUMBERJACK, &KNIGHT, &ADVENTURER, &ROYALTY, &FOOTBALLER_2055}.at(Difficulty());
}

void Tag::PrepareGameWorld() {
    SceneObject& world = _stage->Root().CreateChild("SceneHolder");
    _chaseCamera = _camera->Object().AddComponent<ChaseCamera>();
    _landscape = world.CreateChild("Landscape").AddComponent<Landscape>();
    _player = world.CreateChild("Player").AddComponent<RunningPlayer>(*_sensorInput, *_swipeInput);
    _player->SetAppearance(_mediator->UserAppearance());
    // The handlers are attached before _runningCourse is set. They capture this and read the
    // handle when they run, so the course only has to exist by the player's first event.
    ListenToPlayer();

    if (IsChallenge()) {
        _challengeCourse = world.CreateChild("RunningCourseChallenge").AddComponent<RunningCourseChallenge>();
        // One object under two handles: _runningCourse serves the code common to both modes,
        // _challengeCourse the changes of difficulty.
        _runningCourse = _challengeCourse;
    } else {
        _runningCourse = world.CreateChild("RunningCoursePractice").AddComponent<RunningCoursePractice>();
        _opponent = world.CreateChild("Opponent").AddComponent<RunningOpponent>();
        _opponent->SetAppearance(OpponentAppearance());
        _opponent->OnOpponentBeaten.Add(*this, [this] { PlayEndCameraSeq(); });
    }
    _runningCourse->Init(Difficulty());
}

void Tag::ListenToPlayer() {
    RunningPlayer& player = *_player;
    player.OnEnterStartSegment.Add(*this, [this] { _runningCourse->SpawnInitialSegments(); });
    player.OnExitStartSegment.Add(*this, [this] { _runningCourse->DisableStartSegment(); });
    // The difficulty goes up before the spawn, so the new segment is requested from a course that
    // has already been told of the change.
    player.OnExitInteractiveSegment.Add(*this, [this] {
        if (_challengeCourse)
            _challengeCourse->IncreaseDifficulty();
        _runningCourse->SpawnNewSegment();
    });
    player.OnExitEndSegment.Add(*this, [this] { OnExitEndSegment(); });
    player.OnObstacleHit.Add(*this, [this](Runner::Lane, ObstacleType) { HandleOnObstacleHit(); });
    player.OnResetWorldRelativeToOrigin.Add(*this, [this] { OnResetWorldRelativeToOrigin(); });
    player.OnSlideStarted.Add(*this, [this](float pDuration) { _chaseCamera->Slide(pDuration); });
    player.OnPlaySound.Add(*this, PlaySound);

    // std::ref passes the player's event on to this game's event of the same name. Listeners that
    // the view adds later are reached too, whereas a copy would know only those present now.
    player.OnObstacleInbound.Add(*this, std::ref(OnObstacleInbound));
    player.OnScoreUpdate.Add(*this, std::ref(OnScoreUpdate));
    player.OnPointsPopup.Add(*this, std::ref(OnPointsPopup));

    player.OnCoinAcquired.Add(
        *this, [this] { RaiseCounter(&UserProxy::TotalCoinsAllTime, &UserProxy::SetTotalCoinsAllTime); });
    player.OnJump.Add(*this, [this] { RaiseCounter(&UserProxy::TotalJumpsAllTime, &UserProxy::SetTotalJumpsAllTime); });
    player.OnObstacleAvoided.Add(*this, [this] {
        RaiseCounter(&UserProxy::TotalObstaclesDodgedAllTime, &UserProxy::SetTotalObstaclesDodgedAllTime);
    });
}

// Serves the first start and, through Reset, each restart. The camera is set up before the
// landscape, which is placed by the camera's position.
void Tag::StartCountdown() {
    _chaseCamera->Setup(_player->Position());
    _landscape->Follow(_camera->Object().Position());
    _player->Init();
    if (_opponent)
        _opponent->Init();
    // Raised after the player's Init, so that the view receives the values with which the new run
    // begins.
    OnObstacleHit(_player->Lives());
    OnScoreUpdate(_player->Score());
    BaseGame::StartCountdown();
}

void Tag::StartGame() {
    BaseGame::StartGame();
    Mediator::PlayMusic("GameLoop", BundleType::Tag);
    // In a practice level the input is switched on later, by UpdateRace, when the opponent taunts.
    if (IsChallenge())
        _player->SetInputEnabled(true);
    RaiseCounter(&UserProxy::TotalTAGPlayedAllTime, &UserProxy::SetTotalTAGPlayedAllTime);
    // Saved at the start, so a run that is left halfway still counts as played.
    SaveCounters();
}

void Tag::UpdateRunningState(float pDT) {
    _player->UpdateFromGame(pDT);
    _chaseCamera->Follow(_player->Position(), pDT);
    _landscape->Follow(_camera->Object().Position());
    // Tested after the player's update, so a last life lost during it ends the game in the same
    // frame.
    if (_player->Lives() == 0)
        PlayEndCameraSeq();
    if (_opponent)
        UpdateRace(pDT);
}

void Tag::UpdateRace(float pDT) {
    _opponent->UpdateFromGame(pDT);
    // Points from the player to the opponent, so a positive z means that the opponent is in front.
    // With the opponent 2 ahead in the same lane the square is 4 and there is no taunt yet; at 2.5
    // it is 6.25, which is over 5, and the taunt comes.
    const Vec3 lead = _opponent->Position() - _player->Position();
    if (!_opponent->HasTaunted() && lead.z > 0 && lead.Dot(lead) > TAUNT_DISTANCE_SQUARED) {
        PlaySound("OpponentRunsBy");
        _opponent->Taunt();
        _player->SetInputEnabled(true);
    }
    // A slow frame can carry the player right past the opponent, which counts as catching it.
    if (_isRunComplete && !_opponent->IsBeaten() && (lead.z <= 0 || lead.Dot(lead) < SHOVE_DISTANCE_SQUARED))
        _opponent->ShoveOver();

    const float length = _runningCourse->LevelLength();
    // std::exchange sets the flag and returns its old value, so the call is made only in a frame
    // that finds it false. The argument is the opponent's remaining distance over the player's
    // speed: 280 left at a speed of 7 gives 40.
    if (!std::exchange(_isRubberBandActive, true))
        _opponent->RubberBand((length - _opponent->Position().z) / _player->Speed);
    // Uses the distances travelled instead of positions, since OnResetWorldRelativeToOrigin moves
    // positions back during a run. 300 of a length of 400 is reported as 0.75.
    OnUpdateProgressMeter(_player->DistanceTravelled() / length, _opponent->DistanceTravelled() / length);
}

// The end of the course does not end the game yet. It sets _isRunComplete, which lets UpdateRace
// test whether the opponent has been caught, and the opponent's defeat then starts the end
// sequence.
void Tag::OnExitEndSegment() {
    _isRunComplete = true;
    // The unlocked level is only ever raised here: finishing difficulty 1 gives next = 2, and
    // nothing is written if 2 or more is already unlocked.
    if (const int next = Difficulty() + 1; _mediator->CheckUnlockLevel(ID::Tag) < next)
        _mediator->SetGameLevel(ID::Tag, next);
    _player->SetInputEnabled(false);
    PlaySound("OpponentReappears");
    _opponent->PlayEndSequence(_player->Position());
}

void Tag::HandleOnObstacleHit() {
    if (_challengeCourse)
        _challengeCourse->DecreaseDifficulty();
    SayCue(Text::Format(Constants::CALLOUT_LIVES, _player->Lives()));
    OnObstacleHit(_player->Lives());
}

// Shifts the course, landscape, runners and camera back along z by the same amount, which keeps
// coordinates small on a long run. Leaving one of them out would change its distance to the
// others.
void Tag::OnResetWorldRelativeToOrigin() {
    constexpr float SHIFT = Constants::TAG_RESET_DISTANCE;
    _runningCourse->ResetRelativeToOrigin(SHIFT);
    _landscape->ResetRelativeToOrigin(SHIFT);
    // The opponent's entry is null in the challenge, hence the test inside the loop.
    for (SceneObject* object : {&_player->Object(), &_camera->Object(), ObjectRef(_opponent).Get()})
        if (object)
            object->SetPosition(object->Position() - Vec3(0, 0, SHIFT));
    // Comes after the moves, when the new positions are in place; Reset keeps the same order.
    BoxTrigger::Teleported();
}

void Tag::PlayEndCameraSeq() {
    _player->SetInputEnabled(false);
    EndGame();
    _player->PlayEndAnim(_isRunComplete);
    PlaySound("GameEndSpin");
    SayCue(Constants::CALLOUT_GAMEOVER);

    // Taken from the lane and not from the player's own x, so the camera closes in on the lane's
    // centre even if the player is between two lanes.
    const Vec3 place{static_cast<float>(_player->CurrentLane()) * Segment::LANE_SIZE, 0, _player->Position().z};
    Tween sequence = Tweens().Sequence().Id(TWEEN_ID_END_CAM);
    sequence.Append(_chaseCamera->CloseIn(place)).AppendInterval(END_LINGER_SECONDS);
    // Inserted at time 0, the turn runs alongside the camera's approach instead of after it.
    if (_isRunComplete)
        sequence.Insert(0, Tweens().Rotate(_player, FACING_CAMERA, TURN_SECONDS));
    sequence.OnComplete([this] { OnGameEnded(_isRunComplete, IsChallenge()); });
}

// The distance is cut to a whole number before it is added: 812.9 adds 812.
void Tag::EndGame() {
    BaseGame::EndGame();
    // Before the score, whose hand-over saves the profile.
    RaiseCounter(&UserProxy::TotalDistanceAllTime, &UserProxy::SetTotalDistanceAllTime,
                 static_cast<int>(_player->DistanceTravelled()));
    _mediator->SetScoreAwarded(_player->Score());
}

void Tag::Pause() {
    BaseGame::Pause();
    _player->Pause();
    _player->SetInputEnabled(false);
    if (_opponent)
        _opponent->Pause();
    _runningCourse->Pause();
    _chaseCamera->Pause();
    // Holds the end sequence as well, so OnGameEnded cannot be raised by it during a pause.
    TweenFactory::Pause(TWEEN_ID_END_CAM);
}

void Tag::Unpause() {
    BaseGame::Unpause();
    _player->Unpause();
    // Pause switched the input off whatever its state. It stays off after the course's end or the
    // game's, or resuming would let the player steer during the closing scene.
    _player->SetInputEnabled(!_isRunComplete && CurState() != State::Ended);
    if (_opponent)
        _opponent->Unpause();
    _runningCourse->Unpause();
    _chaseCamera->Unpause();
    TweenFactory::Play(TWEEN_ID_END_CAM);
}

// Raises the inbound event again for a pending jump or duck, which takes the same path through the
// view as the first warning and so speaks the cue again. Without a screen reader, or for other
// obstacle types, nothing happens.
void Tag::RepeatWarnings() {
    const ObstacleType warned = _player->WarnedObstacle();
    if (!ScreenReader::IsEnabled() || (warned != ObstacleType::Jump && warned != ObstacleType::Duck))
        return;
    _player->SpareWarnedObstacle();
    OnObstacleInbound(warned, _player->CurrentLane());
}

// The course is put back in both modes, but only a practice level goes on to reset the player and
// count down again. The player is moved before the triggers are told and before StartCountdown
// places the camera by its position.
void Tag::Reset() {
    _runningCourse->Reset();
    if (IsChallenge())
        return;
    _player->Reset();
    BoxTrigger::Teleported();
    StartCountdown();
}

} // namespace Quillon::Kinetra
