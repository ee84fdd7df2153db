/*
 * Connects the engine to a Linux desktop: D-Bus for the screen saver and the screen reader switch,
 * /proc for a reader started by hand, and Qt for motion, links and rotation. DesktopPlatform keeps
 * its state in Devices, whose sensor and speech service are made on first use and then kept. The
 * screen reader is either fixed by a setting or followed through bus messages and a timer, so
 * IsScreenReaderOn only reads stored flags. Those messages and the timer need a running Qt event
 * loop.
 */
#include "engine/desktop/desktop_platform.h"

#include "engine/desktop/speech_service.h"
#include "engine/quick/accessibility.h"

#include <QAccelerometer>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <ranges>

#include <unistd.h>

namespace Quillon {
namespace {

constexpr float GRAVITY = 9.80665f;
constexpr int BUS_TIMEOUT_MILLISECONDS = 300;
constexpr char BUS_SERVICE[] = "org.a11y.Bus";
constexpr char BUS_PATH[] = "/org/a11y/bus";
constexpr char BUS_PROPERTIES[] = "org.freedesktop.DBus.Properties";
constexpr char SCREEN_READER_PROPERTY[] = "ScreenReaderEnabled";
constexpr char SCREEN_SAVER[] = "org.freedesktop.ScreenSaver";
constexpr char SCREEN_SAVER_PATH[] = "/org/freedesktop/ScreenSaver";
/// How often to look whether a screen reader has been started or has stopped.
constexpr int LOOK_MILLISECONDS = 2000;
constexpr qint64 COMMAND_BYTES = 4096;
const std::array<QString, 1> SCREEN_READERS{"orca"};

// Returns without waiting for the reply. A caller that needs the result has to keep the pending
// call; dropping it does not withdraw the request.
QDBusPendingCall CallScreenSaver(const char* pMethod, const QVariantList& pArguments) {
    auto call = QDBusMessage::createMethodCall(SCREEN_SAVER, SCREEN_SAVER_PATH, SCREEN_SAVER, pMethod);
    call.setArguments(pArguments);
    return QDBusConnection::sessionBus().asyncCall(call, BUS_TIMEOUT_MILLISECONDS);
}

} // namespace

/// Whether a screen reader runs: the desktop's switch says so, or one was started by hand, which leaves the switch
/// off. Both are watched without waiting for anything.
class ScreenReaderSwitch final : public QObject {
    Q_OBJECT

public:
    // Asks once for the present value and subscribes to later changes, since the signal tells only
    // of changes. If the question fails, the switch stays off until a change is reported.
    void Follow() {
        auto bus = QDBusConnection::sessionBus();
        auto question = QDBusMessage::createMethodCall(BUS_SERVICE, BUS_PATH, BUS_PROPERTIES, "Get");
        question.setArguments({"org.a11y.Status", SCREEN_READER_PROPERTY});
        bus.callWithCallback(question, this, SLOT(Answered(QDBusMessage)), nullptr, BUS_TIMEOUT_MILLISECONDS);
        bus.connect(BUS_SERVICE, BUS_PATH, BUS_PROPERTIES, "PropertiesChanged", this,
                    SLOT(Changed(QString, QVariantMap)));
        // Looks once now, as the timer first fires after a full interval.
        LookForReader();
        _looking.callOnTimeout(this, &ScreenReaderSwitch::LookForReader);
        _looking.start(LOOK_MILLISECONDS);
    }

    // A choice outranks both signs; without one, either sign is enough.
    bool IsOn() const { return _chosen.value_or(_switchedOn || _readerRuns); }
    void Choose(bool pOn) { _chosen = pOn; }

private Q_SLOTS:
    void Answered(const QDBusMessage& pAnswer) {
        // The property comes wrapped in a D-Bus variant. An answer without one counts as off.
        _switchedOn = pAnswer.arguments().value(0).value<QDBusVariant>().variant().toBool();
    }
    void Changed(const QString&, const QVariantMap& pValues) {
        // The signal may concern other properties; the default then keeps the present value.
        _switchedOn = pValues.value(SCREEN_READER_PROPERTY, _switchedOn).toBool();
    }

private:
    /// A screen reader of this user's that runs, looked for among the processes.
    void LookForReader() {
        // While the reader found last still has its directory, one look at that replaces the scan
        // of all processes.
        if (_reader && QFileInfo::exists(QString("/proc/%1").arg(*_reader)))
            return;
        _reader.reset();
        for (const QFileInfo& process : QDir("/proc").entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            bool isNumber = false;
            const qint64 id = process.fileName().toLongLong(&isNumber);
            // Only directories named by a number are processes. Those of other users are passed
            // over, since their reader is not for this session.
            if (!isNumber || process.ownerId() != getuid())
                continue;
            QFile command(process.filePath() + "/cmdline");
            // A process can end between the listing and this line; it is then skipped.
            if (!command.open(QIODevice::ReadOnly))
                continue;
            // The program, or the script that an interpreter runs.
            const QList<QByteArray> words = command.read(COMMAND_BYTES).split('\0');
            // The kernel separates the arguments with zero bytes. For "python3", "/usr/bin/orca"
            // the second word matches by its file name. Later words are ignored, so that a command
            // that merely mentions the name further on does not count.
            if (std::ranges::any_of(words | std::views::take(2), [](const QByteArray& pWord) {
                    return std::ranges::count(SCREEN_READERS, QFileInfo(pWord).fileName()) > 0;
                })) {
                _reader = id;
                break;
            }
        }
        _readerRuns = _reader.has_value();
    }

    // Set only by the setting, in which case Follow is not called and the fields below stay at
    // their defaults.
    std::optional<bool> _chosen;
    bool _switchedOn = false;
    bool _readerRuns = false;
    // The process id of the reader found last.
    std::optional<qint64> _reader;
    QTimer _looking;
};

/// The sensor and the speech engine are opened when they are first needed.
struct DesktopPlatform::Devices {
    ScreenReaderSwitch screenReader;
    std::optional<QAccelerometer> accelerometer;
    std::optional<SpeechService> speech;
    /// The screen saver's receipt, while it is held off.
    std::optional<QDBusPendingReply<uint>> inhibition;
};

// "0" and "1" fix the answer for good; a missing setting or any other text follows the desktop.
DesktopPlatform::DesktopPlatform(const Settings::Values& pSettings) : _devices(std::make_unique<Devices>()) {
    const auto chosen = pSettings.find("screen_reader");
    if (chosen != pSettings.end() && (chosen->second == "0" || chosen->second == "1"))
        _devices->screenReader.Choose(chosen->second == "1");
    else
        _devices->screenReader.Follow();
}

// Defined here, where Devices is a complete type.
DesktopPlatform::~DesktopPlatform() = default;

// Acceleration in units of gravity, or nothing without a working sensor. The sensor is tried once:
// if that fails it stays inactive, and later calls return nothing without trying again.
std::optional<Vec3> DesktopPlatform::Acceleration() {
    auto& sensor = _devices->accelerometer;
    if (!sensor) {
        sensor.emplace();
        // Turns the axes with the screen, so that x and y keep to the picture's sides.
        sensor->setAxesOrientationMode(QSensor::AutomaticOrientation);
        // Without hardware the toolkit offers a sensor that makes its readings up.
        if (sensor->connectToBackend() && !sensor->identifier().startsWith("dummy"))
            sensor->start();
    }
    const QAccelerometerReading* reading = sensor->isActive() ? sensor->reading() : nullptr;
    // A timestamp of 0 means that no reading has arrived yet.
    if (!reading || reading->timestamp() == 0)
        return std::nullopt;
    // Turns metres per second squared into multiples of gravity and flips the sign, so that at
    // rest the vector points down: a reading of (0, 9.80665, 0) becomes (0, -1, 0).
    return Vec3(static_cast<float>(reading->x()), static_cast<float>(reading->y()), static_cast<float>(reading->z())) /
           -GRAVITY;
}

bool DesktopPlatform::OpenUrl(const std::string& pUrl) {
    // The address is taken as already percent-encoded, so its % signs are not encoded a second
    // time.
    return QDesktopServices::openUrl(QUrl::fromEncoded(QByteArray::fromStdString(pUrl)));
}

// Repeated calls with the same value do nothing, so one request at most is held. A refused request
// also stays stored, and is not repeated until KeepAwake(false) clears it.
void DesktopPlatform::KeepAwake(bool pAwake) {
    auto& inhibition = _devices->inhibition;
    if (pAwake && !inhibition) {
        inhibition = CallScreenSaver("Inhibit", {QCoreApplication::applicationName(), "Playing by moving"});
    } else if (!pAwake && inhibition) {
        // The receipt may still be on its way, and UnInhibit needs it. The wait is bounded by the
        // bus timeout of 300 milliseconds; after an error there is nothing to release.
        inhibition->waitForFinished();
        if (inhibition->isValid())
            CallScreenSaver("UnInhibit", {inhibition->value()});
        inhibition.reset();
    }
}

// A desktop has no lock, only this hint to its compositor.
void DesktopPlatform::LockRotation(bool pLocked) {
    // Naming the screen's present orientation as the content's asks for it to be kept;
    // PrimaryOrientation withdraws that. Windows opened later are not told.
    for (QWindow* window : QGuiApplication::topLevelWindows())
        window->reportContentOrientationChange(pLocked ? window->screen()->orientation() : Qt::PrimaryOrientation);
}

bool DesktopPlatform::IsScreenReaderOn() {
    return _devices->screenReader.IsOn();
}

void DesktopPlatform::Speak(const std::string& pText, ScreenReader::Voice pVoice) {
    // Only speaking creates the service; stopping or asking leaves it unopened.
    if (!_devices->speech)
        _devices->speech.emplace(qEnvironmentVariable("SPEECHD_ADDRESS"), &Accessibility::Announce);
    _devices->speech->Say(QString::fromStdString(pText), pVoice);
}

void DesktopPlatform::StopSpeaking() {
    if (_devices->speech)
        _devices->speech->Cancel();
}

bool DesktopPlatform::IsSpeaking() {
    return _devices->speech && _devices->speech->IsSpeaking();
}

} // namespace Quillon

#include "desktop_platform.moc"
