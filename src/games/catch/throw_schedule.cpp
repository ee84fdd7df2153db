/*
 * Keeps a running clock and, each time the next throw is due, picks its type and lane and sets the
 * time of the one after. The share of FINAL_TIME that has passed steers both the gaps and the odds
 * of a football.
 */
#include "games/catch/throw_schedule.h"

#include "engine/core/random.h"

namespace Quillon::Kinetra {

namespace {

using ItemType = CatchItem::ItemType;

constexpr float COIN_CHANCE = 0.2f;
constexpr int LAST_LEVEL_WITHOUT_COINS = 1;

} // namespace

std::vector<ThrowSchedule::Throw> ThrowSchedule::Advance(float pSeconds) {
    _throwDeltaTime += pSeconds;
    if (_throwDeltaTime < _nextSpawnItemTime)
        return {};
    const float progress = Clamp01(_throwDeltaTime / FINAL_TIME);
    // The gap is 3 to 3.5 s at the start, 1.75 to 2.06 s after 75 s, and 0.5 to 0.62 s from 150 s
    // on.
    _nextSpawnItemTime = _throwDeltaTime + Lerp(MIN_SPAWN_TIME, MAX_SPAWN_TIME, progress) +
                         Random::Range(0.f, Lerp(MIN_SPAWN_VARIATION_TIME, MAX_SPAWN_VARIATION_TIME, progress));

    const ItemType type = ChooseType(progress);
    const bool withCoin = _middleLaneOnly ? type == ItemType::Balloon : Random::Range(0.f, 1.f) < COIN_CHANCE;
    std::vector<Throw> throws{{type, ChooseLane()}};
    if (withCoin && _difficulty > LAST_LEVEL_WITHOUT_COINS)
        throws.push_back({ItemType::Coin, _middleLaneOnly ? MIDDLE_LANE : Random::Range(0, LANES)});
    return throws;
}

ItemType ThrowSchedule::ChooseType(float pProgress) {
    if (_difficulty == 0)
        return ItemType::Football;
    // A football too soon after the last one becomes a balloon, even when the odds favoured it.
    const float leastGap = Lerp(MIN_FOOTBALL_SPAWN_TIME, MAX_FOOTBALL_SPAWN_TIME, pProgress);
    if (Random::Range(0.f, 1.f) > Lerp(MIN_FOOTBALL_SPAWN_CHANCE, MAX_FOOTBALL_SPAWN_CHANCE, pProgress) ||
        (_lastThrownFootballTime && _throwDeltaTime - *_lastThrownFootballTime <= leastGap))
        return ItemType::Balloon;
    _lastThrownFootballTime = _throwDeltaTime;
    return ItemType::Football;
}

int ThrowSchedule::ChooseLane() {
    if (_middleLaneOnly)
        return MIDDLE_LANE;
    // Adding 1 or 2 avoids the same lane twice running: after lane 2 comes 0 or 1.
    _lastLaneSpawned =
        _lastLaneSpawned ? (*_lastLaneSpawned + Random::Range(1, LANES)) % LANES : Random::Range(0, LANES);
    return *_lastLaneSpawned;
}

} // namespace Quillon::Kinetra
