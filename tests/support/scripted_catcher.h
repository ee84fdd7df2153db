#pragma once

#include "games/catch/catch.h"
#include "support/app.h"

namespace Quillon::Kinetra {

Catch& OpenCatch(App& pApp, int pDifficulty);

/// Plays the catching game as an attentive child does. With the screen reader it goes only by what it hears.
class ScriptedCatcher {
public:
    enum class Way { Keys, Pointer, Motion, ScreenReader };

    ScriptedCatcher(App& pApp, Catch& pGame, Way pWay) : _app(pApp), _game(pGame), _way(pWay) {}

    /// Call before every frame.
    void Act();
    void PlayUntil(const std::function<bool()>& pCondition, float pSeconds = 200);

private:
    void Jump();
    void Step(bool pRight);
    void Strike(KeyCode pKey);

    App& _app;
    Handle<Catch> _game;
    Way _way;
    size_t _heard = 0;
    std::optional<double> _jumpAt;
};

} // namespace Quillon::Kinetra
