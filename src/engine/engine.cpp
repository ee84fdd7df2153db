#include "engine/engine.h"

#include "engine/core/clock.h"
#include "engine/core/memory.h"
#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/frame_steps.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "engine/quick/accessibility.h"
#include "engine/quick/host.h"
#include "engine/quick/sprites.h"
#include "engine/world/binding_cache.h"

#include <QElapsedTimer>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QResource>
#include <QSocketNotifier>
#include <QTimer>

#include <fmt/format.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <thread>
#include <unistd.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

void qml_register_types_Kinetra_Engine();

namespace Quillon {
namespace {

/// A frame longer than this was a stall, and counts as a short one.
constexpr float LONGEST_FRAME_SECONDS = 0.25f;
constexpr float STALL_SECONDS = 1.f / 30;
constexpr int FRAME_MILLISECONDS = 16;
constexpr int ICON_SIZE = 128;
constexpr int MEBIBYTE = 1 << 20;
/// Freed memory is handed back once a second; more often, handing it back and taking it again would only cost time.
constexpr std::int64_t FRAMES_BETWEEN_HANDING_BACK = 60;
/// How often what did not reach the disk is written again.
constexpr float RETRY_SECONDS = 30;

Engine* s_Engine = nullptr;
std::thread::id s_MainThread;

/// The signals that ask a process to end, as a logout, a service manager or a terminal sends them, end the event
/// loop as a closed window does. The handler only writes to a pipe, which the loop reads.
class StopSignals {
public:
    StopSignals() {
        if (::pipe2(s_Pipe, O_CLOEXEC | O_NONBLOCK) != 0)
            return;
        _notifier = std::make_unique<QSocketNotifier>(s_Pipe[0], QSocketNotifier::Read);
        QObject::connect(_notifier.get(), &QSocketNotifier::activated, [] {
            char signal = 0;
            while (::read(s_Pipe[0], &signal, 1) == 1) {
            }
            QCoreApplication::quit();
        });
        struct sigaction action {};
        action.sa_handler = [](int) {
            const int saved = errno;
            const char byte = 1;
            static_cast<void>(::write(s_Pipe[1], &byte, 1));
            errno = saved;
        };
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (size_t at = 0; at < std::size(SIGNALS); ++at)
            sigaction(SIGNALS[at], &action, &_before[at]);
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;
    ~StopSignals() {
        if (!_notifier)
            return;
        for (size_t at = 0; at < std::size(SIGNALS); ++at)
            sigaction(SIGNALS[at], &_before[at], nullptr);
        _notifier.reset();
        ::close(s_Pipe[0]);
        ::close(s_Pipe[1]);
    }

private:
    static constexpr int SIGNALS[] = {SIGTERM, SIGINT, SIGHUP};
    static inline int s_Pipe[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> _notifier;
    struct sigaction _before[std::size(SIGNALS)]{};
};

void ForwardToolkitMessage(QtMsgType pType, const QMessageLogContext&, const QString& pMessage) {
    // What the toolkit always says when it runs without a display.
    if (pMessage.contains("Qt Quick 3D is not functional") || pMessage.startsWith("This plugin does not support"))
        return;
    // And what its browser engine always says when it is loaded.
    if (pMessage.startsWith("QWebEngine") || pMessage.startsWith("Sandboxing disabled"))
        return;
    const bool chatter = pType == QtDebugMsg || pType == QtInfoMsg;
    // The address it could not open may carry a code or a transfer string, which are never logged: only its scheme is.
    if (const QString launcher = "Unable to detect a launcher for"; pMessage.startsWith(launcher)) {
        const QString scheme = pMessage.section('\'', 1).section(':', 0, 0);
        Log::Write(Log::Level::Error, fmt::format("No program on this desktop opens {}: links", scheme.toStdString()));
        return;
    }
    Log::Write(chatter ? Log::Level::Info : Log::Level::Error, pMessage.toStdString());
}

/// While the application object is being made, the one thing that can go wrong is that there is no display.
void ReportMissingDisplay(QtMsgType pType, const QMessageLogContext&, const QString&) {
    if (pType != QtFatalMsg)
        return;
    std::fputs("kinetra: there is no display to open a window on; start it from a desktop session\n", stderr);
    std::_Exit(EXIT_FAILURE);
}

void LoadBuiltInContent(const std::filesystem::path& pFolder) {
    static bool s_Loaded = false;
    if (s_Loaded)
        return;
    for (const char* file : {"builtin.rcc", "pictograms.rcc"})
        if (!QResource::registerResource((pFolder / file).c_str()))
            throw std::runtime_error(fmt::format("the program's own file {} is missing", (pFolder / file).string()));
    for (const char* font : {":/fonts/500.woff", ":/fonts/600.woff"})
        QFontDatabase::addApplicationFont(font);
    s_Loaded = true;
}

} // namespace

std::shared_ptr<void> Engine::InitializeProcess(int& pArgumentCount, char** pArguments) {
    // With the threaded loop, deleting a 3D view just after a frame crashes.
    qputenv("QSG_RENDER_LOOP", "basic");
    // Draws straight after a step, not 5 ms later.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    // Lets a screen reader that is started later find the app.
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    // The shared texture for small pictures is otherwise sized to the window, 8 MiB at 1280x720 and mostly empty; what
    // does not fit in a smaller one gets a texture of its own.
    for (const char* side : {"QSG_ATLAS_WIDTH", "QSG_ATLAS_HEIGHT"})
        if (!qEnvironmentVariableIsSet(side))
            qputenv(side, "1024");
#ifdef __GLIBC__
    // Drawing without a GPU allocates large blocks every frame; handing them back each time halves the frame rate.
    mallopt(M_TRIM_THRESHOLD, 512 * MEBIBYTE);
    mallopt(M_MMAP_THRESHOLD, 32 * MEBIBYTE);
    mallopt(M_TOP_PAD, 64 * MEBIBYTE);
#endif
    qInstallMessageHandler(ReportMissingDisplay);
    // The web view needs this from the start, though it is loaded only when first used.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QCoreApplication::setApplicationName("Kinetra");
    QGuiApplication::setDesktopFileName("kinetra");
    auto application = std::make_shared<QGuiApplication>(pArgumentCount, pArguments);
    qInstallMessageHandler(ForwardToolkitMessage);
    qml_register_types_Kinetra_Engine();
    return application;
}

Engine::Engine(Platform& pPlatform, Platform::Setup pSetup) : _platform(pPlatform), _setup(std::move(pSetup)) {
    LoadBuiltInContent(_setup.streamingFolder);
    s_Engine = this;
    // The toolkit ends the process with exit() when the display's connection breaks, which leaves the engine
    // without being stopped unless it is stopped here.
    static std::once_flag s_AtExit;
    std::call_once(s_AtExit, [] {
        s_MainThread = std::this_thread::get_id();
        std::atexit([] {
            if (s_Engine && std::this_thread::get_id() == s_MainThread)
                s_Engine->Stop(false);
        });
    });
    Random::Generator().seed(_setup.seed);
    Audio::Open(_setup.audio);
    Accessibility::Install();
    Window& window = Host::Get().GetWindow();
    window.setTitle(QCoreApplication::applicationName());
    // A picture that made new 3D pipelines has compiled their shaders; the compiler's working memory is let go when
    // the frame after it has run.
    QObject::connect(&window, &QQuickWindow::afterFrameEnd, &window, [this, &window, made = 0]() mutable {
        if (const int count = BindingCache::PipelineCount(window); std::exchange(made, count) < count)
            _handBack = true;
    });
    window.show();
}

Engine::~Engine() {
    Stop(true);
    PerRunBase::ResetAll();
    s_Engine = nullptr;
}

void Engine::Stop(bool pCloseWindow) {
    if (std::exchange(_stopped, true))
        return;
    FrameSteps::DestroyScene();
    // As the process ends, the toolkit's own parts of the window may be gone already.
    if (pCloseWindow)
        Host::Get().Close();
    // Nothing given to be saved is lost when the app closes.
    Preferences::SaveAgain();
    Files::Settle();
}

Platform& Engine::Outside() {
    return s_Engine->_platform;
}

const Platform::Setup& Engine::Given() {
    return s_Engine->_setup;
}

int Engine::Run() {
    Window& window = Host::Get().GetWindow();
    if (const auto icon = Sprites::Find("kit/AppIcon"))
        window.setIcon(QPixmap::fromImage(icon->Render({ICON_SIZE, ICON_SIZE})));
    window.SetDrawing(true);

    QElapsedTimer clock;
    clock.start();
    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    frames.callOnTimeout([&, last = qint64(0)]() mutable {
        const qint64 now = clock.nsecsElapsed();
        Step(static_cast<float>(now - std::exchange(last, now)) * 1e-9f);
    });
    frames.start(FRAME_MILLISECONDS);
    const StopSignals signals;
    return QGuiApplication::exec();
}

void Engine::ComeToFront() {
    Host::Get().GetWindow().raise();
    Host::Get().GetWindow().requestActivate();
}

void Engine::Step(float pSeconds) {
    const float seconds = pSeconds > LONGEST_FRAME_SECONDS ? STALL_SECONDS : pSeconds;
    FrameSteps::AdvanceClock(seconds);
    FrameSteps::DeliverInput();
    FrameSteps::StartComponents();
    FrameSteps::DeliverResponses();
    FrameSteps::UpdateComponents(seconds);
    FrameSteps::ResumeRoutines(false);
    FrameSteps::UpdateTweens(seconds);
    // What a tween's callback made is started before it is first drawn.
    FrameSteps::StartComponents();
    FrameSteps::UpdateTriggers();
    FrameSteps::LateUpdateComponents(seconds);
    Host::Get().AdvanceAnimations();
    FrameSteps::ResumeRoutines(true);
    Log::Guarded(FrameSteps::FollowMounts);
    FrameSteps::UpdateSpeech(seconds);
    Audio::Step(seconds);
    FrameSteps::DestroyObjects();
    FrameSteps::KeepSelection();
    Accessibility::Step(pSeconds);
    BindingCache::ForgetGone(Host::Get().GetWindow());
    BindingCache::ReleaseStale(Host::Get().GetWindow());
    if (std::exchange(_handBack, false) || Time::FrameCount() % FRAMES_BETWEEN_HANDING_BACK == 0)
        Memory::HandBack();
    if ((_secondsSinceRetry += pSeconds) >= RETRY_SECONDS) {
        _secondsSinceRetry = 0;
        Preferences::SaveAgain();
        Files::Retry();
    }
}

} // namespace Quillon
