/*
 * Turns the command line into one of three runs: printing help or the version, showing the due
 * reminders without a window, or running the app itself. For the app it fills a setup, lets an
 * instance that already runs take over the launch link, and only then builds the platform and the
 * engine. Failures on the way are thrown as exceptions, which the entry point turns into one line
 * on stderr and a failing exit code.
 */
#include "app/launch.h"
#include "build_info.h"
#include "engine/core/text.h"
#include "engine/desktop/desktop_platform.h"
#include "engine/desktop/reminders.h"
#include "engine/desktop/sole_process.h"
#include "engine/engine.h"
#include "engine/io/links.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStandardPaths>

#include <random>
#include <unistd.h>

namespace Quillon::Kinetra {
namespace {

namespace fs = std::filesystem;

constexpr int LEAST_WINDOW_SIDE = 320;
constexpr int MOST_WINDOW_SIDE = 8192;

constexpr char USAGE[] = R"(Usage: kinetra [options] [kinetra://link]

A fitness app for children: an avatar to dress, motion games and workouts.

  --size WxH   The window's size in pixels, such as 720x1280. The default is 1280x720.
  --remind     Shows the reminders that are due, without a window, and ends. The installed timer runs this.
  --version    Prints the version.
  --help       Prints this text.
)";

// The generic locations are shared by all programs of the user, so the app's own folder name is
// added here.
fs::path UserFolder(QStandardPaths::StandardLocation pKind) {
    return fs::path(QStandardPaths::writableLocation(pKind).toStdString()) / "kinetra";
}

void ReadSize(const std::string& pText, Platform::Setup& pSetup) {
    const auto sides = Text::Split(pText, 'x');
    // Text that is no number becomes 0 and so fails the range check below. For 720x1280 the least
    // side is 720 and the most 1280, which passes; 300x800 fails because 300 is under 320. The
    // count of parts is checked too, since a single number would serve as both front and back.
    pSetup.width = Text::ToInt(sides.front()).value_or(0);
    pSetup.height = Text::ToInt(sides.back()).value_or(0);
    const auto [least, most] = std::minmax(pSetup.width, pSetup.height);
    if (sides.size() != 2 || least < LEAST_WINDOW_SIDE || most > MOST_WINDOW_SIDE)
        throw std::runtime_error(fmt::format("--size takes a width and a height from {} to {}, such as 720x1280",
                                             LEAST_WINDOW_SIDE, MOST_WINDOW_SIDE));
}

fs::path PrepareDataFolder() {
    const fs::path folder = UserFolder(QStandardPaths::GenericDataLocation);
    std::error_code error;
    // True only when the folder was made just now, so the permissions of a folder that already
    // existed stay as the user set them. A failure of either call is left in the error code and
    // reported below.
    if (fs::create_directories(folder, error))
        fs::permissions(folder, fs::perms::owner_all, error);
    if (error || ::access(folder.c_str(), W_OK | X_OK) != 0)
        throw std::runtime_error(fmt::format("the data folder {} cannot be written", folder.string()));
    return folder;
}

/// Beside the program in a build folder, else where it is installed.
fs::path FindStreamingFolder() {
    const fs::path program = QCoreApplication::applicationDirPath().toStdString();
    return fs::exists(program / "streaming") ? program / "streaming" : program.parent_path() / "share/kinetra";
}

int Main(int pArgumentCount, char** pArguments) {
    QCommandLineParser options;
    options.addOptions({QCommandLineOption(QStringList{"h", "help"}),
                        QCommandLineOption("version"),
                        QCommandLineOption("remind"),
                        {"size", "", "WxH"}});
    // Parsing by hand works before an application object exists and leaves the reporting of errors
    // to the entry point.
    if (!options.parse(QStringList(pArguments, pArguments + pArgumentCount)))
        throw std::runtime_error(options.errorText().toStdString() + " See kinetra --help.");
    if (options.isSet("help") || options.isSet("version")) {
        fmt::print("{}", options.isSet("help") ? USAGE : fmt::format("Kinetra {}\n", APP_VERSION));
        return EXIT_SUCCESS;
    }

    if (options.isSet("remind")) {
        const QCoreApplication process(pArgumentCount, pArguments);
        const ReminderFile file(UserFolder(QStandardPaths::GenericDataLocation));
        const QDateTime now = QDateTime::currentDateTime();
        const auto due = file.Due(now);
        // Counts the reminders still without an answer. If all of them answer during the loop, the
        // count is already 0 and the event loop is not entered, because a quit asked for before it
        // starts would have no effect.
        size_t left = due.size();
        for (const Reminder& reminder : due)
            ShowOnDesktop(reminder, [&file, &left, &now, reminder](bool pShown) {
                // A reminder that could not be shown is not marked, so the file does not record it
                // as shown.
                if (pShown)
                    file.Shown(reminder, now);
                if (--left == 0)
                    QCoreApplication::quit();
            });
        if (left > 0)
            QCoreApplication::exec();
        return EXIT_SUCCESS;
    }

    Platform::Setup setup;
    setup.webBrowser = true;
    if (options.isSet("size"))
        ReadSize(options.value("size").toStdString(), setup);
    setup.launchLink = options.positionalArguments().value(0).toStdString();
    setup.dataFolder = PrepareDataFolder();
    setup.settings = Settings::Load(UserFolder(QStandardPaths::GenericConfigLocation) / "kinetra.conf", "KINETRA_");
    setup.seed = std::random_device()();

    const auto process = Engine::InitializeProcess(pArgumentCount, pArguments);
    SoleProcess sole(setup.dataFolder);
    // Claimed before the engine is built, so a second start ends here without opening a window of
    // its own.
    if (!sole.ClaimOrHandOver(setup.launchLink))
        return EXIT_SUCCESS;
    setup.streamingFolder = FindStreamingFolder();
    DesktopPlatform platform(setup.settings);
    // The setup is moved away here, so whatever needs its fields has to read them above this line.
    Engine engine(platform, std::move(setup));
    // Declared after the engine and therefore destroyed before it, as the listener below holds the
    // engine by reference while its source outlives the engine.
    const Scope running;
    sole.OnStartedAgain.Add(running, [&engine](const std::string& pLink) {
        engine.ComeToFront();
        if (!pLink.empty())
            Links::OnActivated()(pLink);
    });
    Launch();
    return engine.Run();
}

} // namespace
} // namespace Quillon::Kinetra

int main(int pArgumentCount, char** pArguments) {
    try {
        return Quillon::Kinetra::Main(pArgumentCount, pArguments);
    } catch (const std::exception& error) {
        fmt::print(stderr, "kinetra: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
