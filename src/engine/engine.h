#pragma once

#include "engine/platform.h"

namespace Quillon {

/// One run of the app: the window, the scene and the frame loop. There is one at a time, and all PerRun state ends
/// with it. A frame goes: input, starts, answers from the network, updates, routines, tweens, triggers, late updates,
/// end-of-frame routines, sound, destruction.
class Engine {
public:
    /// Prepares the process and makes the application object, which must outlive every engine.
    static std::shared_ptr<void> InitializeProcess(int& pArgumentCount, char** pArguments);

    Engine(Platform& pPlatform, Platform::Setup pSetup);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Steps in real time and draws until the window is closed, or the process is told to stop (SIGTERM, SIGINT or
    /// SIGHUP, as a logout or a terminal sends them), which ends it the same way. Returns the exit code.
    int Run();
    void ComeToFront();
    /// Advances one frame.
    void Step(float pSeconds);

    // For the engine's own parts.
    static Platform& Outside();
    static const Platform::Setup& Given();

private:
    /// Ends the scene, so that what its components still hold is saved, and waits for every write to reach the disk.
    /// Once only: also when the process ends past the engine, as it does when the display is lost, and then the window
    /// is left to the process's end.
    void Stop(bool pCloseWindow);

    Platform& _platform;
    Platform::Setup _setup;
    /// Whether the next frame hands freed memory back whatever the time.
    bool _handBack = false;
    float _secondsSinceRetry = 0;
    bool _stopped = false;
};

} // namespace Quillon
