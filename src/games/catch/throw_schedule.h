#pragma once

#include "games/catch/catch_item.h"

namespace Quillon::Kinetra {

/// Decides what is thrown, when, and to which lane. The throws come faster and hold more footballs as time goes on.
class ThrowSchedule {
public:
    struct Throw {
        CatchItem::ItemType type;
        int lane;
    };

    static constexpr int LANES = 3;
    static constexpr int MIDDLE_LANE = 1;

    static constexpr float FINAL_TIME = 150;
    // Each goes from its MIN at the start to its MAX at the final time.
    static constexpr float MIN_SPAWN_TIME = 3, MAX_SPAWN_TIME = 0.5f;
    static constexpr float MIN_SPAWN_VARIATION_TIME = 0.5f, MAX_SPAWN_VARIATION_TIME = 0.12f;
    static constexpr float MIN_FOOTBALL_SPAWN_CHANCE = 0.3f, MAX_FOOTBALL_SPAWN_CHANCE = 1;
    static constexpr float MIN_FOOTBALL_SPAWN_TIME = 2, MAX_FOOTBALL_SPAWN_TIME = 1.5f;

    ThrowSchedule(int pDifficulty, bool pMiddleLaneOnly) : _difficulty(pDifficulty), _middleLaneOnly(pMiddleLaneOnly) {}

    /// What is due after this much more time: nothing, an item, or an item and a coin.
    std::vector<Throw> Advance(float pSeconds);

private:
    CatchItem::ItemType ChooseType(float pProgress);
    int ChooseLane();

    int _difficulty;
    bool _middleLaneOnly;
    float _throwDeltaTime = 0;
    float _nextSpawnItemTime = 0;
    std::optional<float> _lastThrownFootballTime;
    std::optional<int> _lastLaneSpawned;
};

} // namespace Quillon::Kinetra
