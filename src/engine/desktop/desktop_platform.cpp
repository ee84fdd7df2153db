#include "engine/desktop/desktop_platform.h"

#include <QAccelerometer>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <QTextToSpeech>
#include <QWindow>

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

QDBusPendingCall CallScreenSaver(const char* pMethod, const QVariantList& pArguments) {
    auto call = QDBusMessage::createMethodCall(SCREEN_SAVER, SCREEN_SAVER_PATH, SCREEN_SAVER, pMethod);
    call.setArguments(pArguments);
    return QDBusConnection::sessionBus().asyncCall(call, BUS_TIMEOUT_MILLISECONDS);
}

} // namespace

/// The desktop's screen-reader switch.
class ScreenReaderSwitch final : public QObject {
    Q_OBJECT

public:
    void Follow() {
        auto bus = QDBusConnection::sessionBus();
        auto question = QDBusMessage::createMethodCall(BUS_SERVICE, BUS_PATH, BUS_PROPERTIES, "Get");
        question.setArguments({"org.a11y.Status", SCREEN_READER_PROPERTY});
        const QDBusMessage answer = bus.call(question, QDBus::Block, BUS_TIMEOUT_MILLISECONDS);
        on = answer.arguments().value(0).value<QDBusVariant>().variant().toBool();
        bus.connect(BUS_SERVICE, BUS_PATH, BUS_PROPERTIES, "PropertiesChanged", this,
                    SLOT(Changed(QString, QVariantMap)));
    }

    bool on = false;

private Q_SLOTS:
    void Changed(const QString&, const QVariantMap& pValues) {
        on = pValues.value(SCREEN_READER_PROPERTY, on).toBool();
    }
};

/// The sensor and the speech engine are opened when they are first needed.
struct DesktopPlatform::Devices {
    ScreenReaderSwitch screenReader;
    std::optional<QAccelerometer> accelerometer;
    std::optional<QTextToSpeech> speech;
    /// The screen saver's receipt, while it is held off.
    std::optional<QDBusPendingReply<uint>> inhibition;
};

DesktopPlatform::DesktopPlatform(const Settings::Values& pSettings) : _devices(std::make_unique<Devices>()) {
    const auto chosen = pSettings.find("screen_reader");
    if (chosen != pSettings.end() && (chosen->second == "0" || chosen->second == "1"))
        _devices->screenReader.on = chosen->second == "1";
    else
        _devices->screenReader.Follow();
}

DesktopPlatform::~DesktopPlatform() = default;

std::optional<Vec3> DesktopPlatform::Acceleration() {
    auto& sensor = _devices->accelerometer;
    if (!sensor) {
        sensor.emplace();
        sensor->setAxesOrientationMode(QSensor::AutomaticOrientation);
        // Without hardware the toolkit offers a sensor that makes its readings up.
        if (sensor->connectToBackend() && !sensor->identifier().startsWith("dummy"))
            sensor->start();
    }
    const QAccelerometerReading* reading = sensor->isActive() ? sensor->reading() : nullptr;
    if (!reading || reading->timestamp() == 0)
        return std::nullopt;
    return Vec3(static_cast<float>(reading->x()), static_cast<float>(reading->y()), static_cast<float>(reading->z())) /
           -GRAVITY;
}

bool DesktopPlatform::OpenUrl(const std::string& pUrl) {
    return QDesktopServices::openUrl(QUrl::fromEncoded(QByteArray::fromStdString(pUrl)));
}

void DesktopPlatform::KeepAwake(bool pAwake) {
    auto& inhibition = _devices->inhibition;
    if (pAwake && !inhibition) {
        inhibition = CallScreenSaver("Inhibit", {QCoreApplication::applicationName(), "Playing by moving"});
    } else if (!pAwake && inhibition) {
        inhibition->waitForFinished();
        if (inhibition->isValid())
            CallScreenSaver("UnInhibit", {inhibition->value()});
        inhibition.reset();
    }
}

// A desktop has no lock, only this hint to its compositor.
void DesktopPlatform::LockRotation(bool pLocked) {
    for (QWindow* window : QGuiApplication::topLevelWindows())
        window->reportContentOrientationChange(pLocked ? window->screen()->orientation() : Qt::PrimaryOrientation);
}

bool DesktopPlatform::IsScreenReaderOn() {
    return _devices->screenReader.on;
}

void DesktopPlatform::Speak(const std::string& pText) {
    if (!_devices->speech)
        _devices->speech.emplace();
    if (_devices->speech->state() != QTextToSpeech::Error)
        _devices->speech->say(QString::fromStdString(pText));
}

void DesktopPlatform::StopSpeaking() {
    if (IsSpeaking())
        _devices->speech->stop();
}

bool DesktopPlatform::IsSpeaking() {
    return _devices->speech && _devices->speech->state() == QTextToSpeech::Speaking;
}

} // namespace Quillon

#include "desktop_platform.moc"
