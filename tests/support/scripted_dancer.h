#pragma once

#include "games/redlight/red_light_green_light.h"
#include "support/app.h"

namespace Quillon::Kinetra {

/// Opens red light, green light for the first player, and returns during its countdown.
RedLightGreenLight& OpenRedLight(App& pApp, int pDifficulty);

/// Plays red light, green light. A good dancer moves on green and holds still on red; a bad one does the opposite.
/// With the screen reader it goes only by what it hears.
class ScriptedDancer {
public:
    enum class Way { Keys, Pointer, Motion, ScreenReader };

    ScriptedDancer(App& pApp, RedLightGreenLight& pGame, Way pWay, bool pGood = true)
        : _app(pApp), _game(pGame), _way(pWay), _good(pGood) {}

    /// Call before every frame.
    void Act();
    void PlayUntil(const std::function<bool()>& pCondition, float pSeconds = 200);

private:
    bool HeardGreen();
    void Dance();

    App& _app;
    Handle<RedLightGreenLight> _game;
    Way _way;
    bool _good;
    size_t _heard = 0;
    bool _green = false;
    int _frame = 0;
};

} // namespace Quillon::Kinetra
