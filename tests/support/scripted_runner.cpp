/*
 * Steers the runner past obstacles and toward coins with key presses, or with tilts and taps. Act
 * asks ChooseLane for a lane, moves toward it and, once there, answers a pending jump or duck
 * warning. The game's OnObstacleInbound event sets that warning, and a key pressed through Hit is
 * released by the next Act.
 */
#include "support/scripted_runner.h"

#include "engine/core/clock.h"

namespace Quillon::Kinetra {

namespace {

constexpr float SIGHT = 20;
/// How far beyond an obstacle the runner must be before it leaves its lane.
constexpr float CLEARANCE = 0.6f;
constexpr float FIRM_TILT = 0.6f;
constexpr Vec2 MIDDLE{0.5f, 0.5f};

int LaneOf(const Component& pItem) {
    return RoundToInt(pItem.Object().Position().x / Segment::LANE_SIZE);
}

} // namespace

Tag& OpenRunner(App& pApp, int pDifficulty) {
    pApp.Become(0).Open(ViewName::ViewGameTag, pDifficulty);
    return *Handle(Scene::FindComponent<Tag>());
}

ScriptedRunner::ScriptedRunner(App& pApp, Tag& pGame, Style pStyle) : _app(pApp), _game(pGame), _style(pStyle) {
    pGame.OnObstacleInbound.Add(*this, [this](ObstacleType pType, Runner::Lane) {
        const bool needsTap = pType == ObstacleType::Jump || pType == ObstacleType::Duck;
        // Only the next warning replaces or clears this one; the press that answers it leaves it
        // set.
        _warnedAt = needsTap ? std::optional(Time::SinceStart()) : std::nullopt;
    });
}

// The nearest lane that the next row leaves open; with no row in sight, that of the next coin.
int ScriptedRunner::ChooseLane() const {
    const RunningPlayer& player = _game->Player();
    const int lane = static_cast<int>(player.CurrentLane());
    const float z = player.Position().z;
    std::optional<float> row;
    std::optional<int> coinLane;
    std::vector<int> open{-1, 0, 1};
    for (const auto& piece : _game->Course().GetCurrentActiveSegments()) {
        for (const auto& obstacle : piece->Obstacles()) {
            const float ahead = obstacle->Object().Position().z - z;
            // A passed row stays in force until it lies 0.6 plus half the reaction distance
            // behind: 1.6 at speed 10 with 0.2 seconds. Ahead, an obstacle up to 1 beyond the last
            // one accepted counts as the same row, which relies on the scan meeting nearer rows
            // first.
            if (ahead < -CLEARANCE - _style.reactionSeconds * player.Speed / 2 || ahead > row.value_or(SIGHT) + 1)
                continue;
            row = ahead;
            if (obstacle->Type() == ObstacleType::Move)
                std::erase(open, LaneOf(*obstacle));
        }
        for (const auto& coin : piece->Coins())
            if (const float ahead = coin->Object().Position().z - z; !coinLane && ahead > 0 && ahead < SIGHT)
                coinLane = LaneOf(*coin);
    }
    if (!row)
        return coinLane.value_or(lane);
    // On a tie the lower lane wins: from lane 0 with only 0 blocked, this gives -1. With all three
    // blocked the runner stays where it is.
    return open.empty() ? lane : std::ranges::min(open, {}, [&](int pLane) { return std::abs(pLane - lane); });
}

void ScriptedRunner::Hit(KeyCode pKey) {
    _app.SetKey(pKey, true);
    _held = pKey;
}

void ScriptedRunner::Act() {
    // A press lasts until the next call, which does nothing but release the key.
    if (_held)
        return _app.SetKey(*std::exchange(_held, std::nullopt), false);
    if (!_game || _game->CurState() != BaseGame::State::Running)
        return;

    const RunningPlayer& player = _game->Player();
    const int lane = static_cast<int>(player.CurrentLane());
    const int wanted = ChooseLane();
    // Comes before the state check, so the tilt follows the wanted lane in every player state,
    // whereas key steering waits for Running.
    if (_style.tilts)
        _app.Tilt(Vec3(FIRM_TILT * static_cast<float>(wanted), 0, -1).Normalized());
    if (player.GetState() != Runner::State::Running)
        return;
    if (wanted != lane && !_style.tilts)
        Hit(wanted < lane ? KeyCode::LeftArrow : KeyCode::RightArrow);
    else if (wanted == lane && _warnedAt && Time::SinceStart() >= *_warnedAt + _style.reactionSeconds)
        _style.tilts ? _app.Tap(MIDDLE) : Hit(KeyCode::Space);
}

void ScriptedRunner::PlayUntil(const std::function<bool()>& pCondition, float pSeconds) {
    _app.AdvanceUntil(
        [&] {
            Act();
            return pCondition();
        },
        pSeconds);
}

} // namespace Quillon::Kinetra
