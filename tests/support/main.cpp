#include "engine/engine.h"

#include <gtest/gtest.h>

// The toolkit, the font library and the graphics driver keep some blocks for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libdbus\nleak:libGLX\nleak:_dri.so\nleak:<unknown module>\nleak:libLLVM\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

int main(int pArgumentCount, char** pArguments) {
    testing::InitGoogleTest(&pArgumentCount, pArguments);
    // The gallery and the benchmarks ask for a real display; tests need none.
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsSet("KINETRA_TEST_DISPLAY") ? "xcb" : "offscreen");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    qputenv("QT_HASH_SEED", "0");
    // Only the checks of what reaches a screen reader keep the session's bus, for its accessibility bus.
    if (!qEnvironmentVariableIsSet("KINETRA_TEST_BUS"))
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    const auto process = Quillon::Engine::InitializeProcess(pArgumentCount, pArguments);
    return RUN_ALL_TESTS();
}
