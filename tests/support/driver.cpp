/*
 * Runs the engine in a real window and acts as its platform: it supplies the clock, the sensor,
 * speech and reminders, and records what the app does with them. Time moves only when a test steps
 * it, and each step runs Qt's events, the deferred deletions and then one engine frame. Presses
 * look a control up by name among the readable elements, wait for it to rest and operate it by
 * pointer, keyboard or screen reader. Restart ends the engine and starts another on the same data
 * folder, while error lines are weighed until the driver is destroyed.
 */
#include "support/driver.h"

#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "engine/desktop/reminders.h"
#include "engine/desktop/speech_service.h"
#include "engine/io/http.h"
#include "engine/quick/accessibility.h"
#include "engine/quick/host.h"
#include "engine/ui/focus.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>

namespace Quillon {
namespace {

constexpr float CONTROL_WAIT_SECONDS = 15;
constexpr int FRAMES_BETWEEN_LAYOUTS = 30;
constexpr int NETWORK_WAIT_MILLISECONDS = 2;

Window& TheWindow() {
    return Host::Get().GetWindow();
}

std::vector<ElementItem*> Readable() {
    // Brings the layout up to date first, so that callers do not work with the places of an
    // earlier frame.
    Scene::UpdateLayout();
    return Focus::Get().Readable();
}

/// A control that can be used goes before any other element, and a whole name before a beginning.
ElementItem* Match(std::string_view pName) {
    const QString wanted = QString::fromUtf8(pName);
    ElementItem* best = nullptr;
    int bestScore = 0;
    for (ElementItem* element : Readable()) {
        const QString name = element->Name();
        // A matching beginning gives 1, the whole name 2 more, a control 4 more and a usable one
        // another 1. For "Close", a label "Close" scores 3, a usable button "Close page" 6 and a
        // usable button "Close" 8. On equal scores the first in reading order stays, and no match
        // gives null.
        const int score = !name.startsWith(wanted)
                              ? 0
                              : 1 + (name == wanted ? 2 : 0) + (element->IsControl() ? 4 + element->IsUsable() : 0);
        if (score > bestScore) {
            bestScore = score;
            best = element;
        }
    }
    return best;
}

bool ShowsWithin(const QQuickItem& pItem, const QString& pText) {
    const auto* element = qobject_cast<const ElementItem*>(&pItem);
    if (element && (element->Name().contains(pText) || element->spokenValue.contains(pText)))
        return true;
    // Hidden or fully transparent children are left out together with all that is inside them.
    return std::ranges::any_of(pItem.childItems(), [&](const QQuickItem* pChild) {
        return pChild->isVisible() && pChild->opacity() > 0 && ShowsWithin(*pChild, pText);
    });
}

void SendMouse(QEvent::Type pType, QPointF pPixel) {
    const bool held = pType != QEvent::MouseButtonRelease;
    // A move names no button as its cause but still reports the left one as held, which makes it a
    // drag.
    QMouseEvent event(pType, pPixel, pPixel, TheWindow().mapToGlobal(pPixel),
                      pType == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held ? Qt::LeftButton : Qt::NoButton,
                      {});
    // Stamped with the engine's time, so that the speed of a gesture follows the stepped frames
    // and not how fast the test runs.
    event.setTimestamp(qRound64(Time::SinceStart() * 1000));
    QGuiApplication::sendEvent(&TheWindow(), &event);
}

void SendKey(bool pDown, int pKey, Qt::KeyboardModifiers pModifiers, const QString& pText) {
    QKeyEvent event(pDown ? QEvent::KeyPress : QEvent::KeyRelease, pKey, pModifiers, pText);
    QGuiApplication::sendEvent(&TheWindow(), &event);
}

// Points are given as shares of the screen: (0.5, 0.5) at 1280x720 is the pixel (640, 360).
QPointF ToPixel(Vec2 pShare) {
    return {pShare.x * Screen::Width(), pShare.y * Screen::Height()};
}

} // namespace

Driver::Driver(Options pOptions, bool pStart)
    : _options(std::move(pOptions)), _dataFolder(_temporary.path().toStdString()) {
    // A width of 0 means that the test asked for no size, and the environment may then choose one.
    if (_options.width == 0) {
        const QStringList size = qEnvironmentVariable("KINETRA_TEST_SIZE", "1280x720").split('x');
        _options.width = size.first().toInt();
        _options.height = size.last().toInt();
    }
    for (const std::string& text : _options.allowedErrors)
        _expectedErrors[text];
    // The zone has to be set before SetNow, which may have to convert a local time.
    qputenv("TZ", _options.zone.c_str());
    tzset();
    SetNow(_options.now);
    // A derived class that overrides OnStarted passes false and calls Restart itself, since a
    // virtual call made from here would not reach its override.
    if (pStart)
        Restart();
}

Driver::~Driver() {
    // Comes before the verdict, so that error lines written while the engine shuts down still
    // count.
    Quit();
    for (const auto& [text, expected] : _expectedErrors)
        EXPECT_TRUE(expected.seen || !expected.required) << "No error line contained: " << text;
}

// Does nothing without an engine, so Restart and the destructor can both call it. The log sink
// goes last: it hears the shutdown, and must not outlive the driver it points to.
void Driver::Quit() {
    if (!_engine)
        return;
    _speech.reset();
    _engine.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Log::SetSink({});
}

void Driver::Restart() {
    Quit();
    // Set before the engine is made, so that errors during its start are noticed too.
    Log::SetSink([this](Log::Level pLevel, std::string_view pLine) { NoteLogLine(pLevel, pLine); });
    const std::filesystem::path program = QCoreApplication::applicationDirPath().toStdString();
    // Each start takes the next seed, so a restarted app does not repeat the random numbers of the
    // run before.
    _engine = std::make_unique<Engine>(static_cast<Platform&>(*this),
                                       Setup{_dataFolder, program / "streaming", _options.settings, _options.launchLink,
                                             _options.seed++, _options.width, _options.height, _options.audio,
                                             _options.webBrowser});
    TheWindow().requestActivate();
    // Waits up to five real seconds for the window to be shown and active. Engine time stands
    // still meanwhile.
    for (QDeadlineTimer limit(5000); !(TheWindow().isExposed() && TheWindow().isActive()) && !limit.hasExpired();)
        QCoreApplication::processEvents();
    Audio::OnPlayed().Add(_scope, [this](const std::string& pClip) { played.push_back(pClip); });
    OnStarted();
}

bool JoinAccessibilityBus(Driver& pDriver) {
    if (!QDBusConnection::sessionBus().isConnected())
        return false;
    QDBusConnection::sessionBus().interface()->startService("org.a11y.Bus");
    // The limit is in real time, because the answer comes from another process, while stepping
    // keeps the app's own events going. Without a bus the result is false and no test fails here.
    for (QDeadlineTimer limit(5000); !QAccessible::isActive() && !limit.hasExpired();) {
        QThread::msleep(10);
        pDriver.Step();
    }
    return QAccessible::isActive();
}

void Driver::Speak(const std::string& pText, ScreenReader::Voice pVoice) {
    spoken.push_back(pText);
    // The speech service is made at the first sentence and only if the test wants desktop
    // services; the text is recorded either way.
    if (_options.desktopServices && !_speech)
        _speech = std::make_unique<SpeechService>(qEnvironmentVariable("SPEECHD_ADDRESS"), &Accessibility::Announce);
    if (_speech)
        _speech->Say(QString::fromStdString(pText), pVoice);
}

void Driver::StopSpeaking() {
    if (_speech)
        _speech->Cancel();
}

bool Driver::IsSpeaking() {
    return _speech && _speech->IsSpeaking();
}

void Driver::NoteLogLine(Log::Level pLevel, std::string_view pLine) {
    logged.emplace_back(pLine);
    if (pLevel != Log::Level::Error)
        return;
    bool expected = false;
    // Goes through all entries without stopping, as one line may satisfy several of them.
    for (auto& [text, allowed] : _expectedErrors)
        if (pLine.find(text) != std::string_view::npos)
            expected = allowed.seen = true;
    // The line is already in the log, so a count of 1 means its first appearance. Repeats of an
    // unexpected error do not add further failures.
    if (!expected && std::ranges::count(logged, pLine) == 1)
        ADD_FAILURE() << "Unexpected error line: " << pLine;
}

void Driver::ExpectError(std::string pText) {
    // Also turns an error that was merely allowed into a required one.
    _expectedErrors[std::move(pText)].required = true;
}

void Driver::AllowError(std::string pText) {
    // Leaves an existing entry untouched, so allowing an error does not lift the demand that it
    // appears.
    _expectedErrors.try_emplace(std::move(pText));
}

void Driver::Step() {
    Step(1 / _options.framesPerSecond);
}

void Driver::Step(float pSeconds) {
    // The wall clock moves by the same amount as the engine, so dates and timers in the app agree.
    _wallSeconds += pSeconds;
    // Gives a pending request a little real time per frame; otherwise a simulated timeout could
    // pass before the network has answered.
    if (Http::PendingCount() > 0)
        QThread::msleep(NETWORK_WAIT_MILLISECONDS);
    QCoreApplication::processEvents();
    // Processing events does not carry out deferred deletions outside an event loop, so they are
    // sent by hand. Objects given up earlier are then gone before the engine's next frame.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    _engine->Step(pSeconds);
    // Nothing is drawn here, and it is drawing that otherwise lays rows and columns out.
    if (Time::FrameCount() % FRAMES_BETWEEN_LAYOUTS == 0)
        Scene::UpdateLayout();
}

void Driver::Advance(float pSeconds) {
    // Rounded to whole frames: 0.1 s at 60 frames per second is 6 steps, and less than half a
    // frame is none.
    for (int frames = RoundToInt(pSeconds * _options.framesPerSecond); frames > 0; --frames)
        Step();
}

void Driver::AdvanceUntil(const std::function<bool()>& pCondition, float pSeconds) {
    // The condition is tested before the first step, so one that already holds costs no time. The
    // limit counts engine seconds, not real ones.
    for (const double end = Time::SinceStart() + pSeconds; !pCondition(); Step())
        if (Time::SinceStart() >= end)
            throw std::runtime_error(fmt::format("Waited {} s in vain. On screen:\n{}", pSeconds, Describe()));
}

void Driver::SetNow(const QDateTime& pNow) {
    // Rebuilt from its parts, so that a local time is read in the zone now in force and not in the
    // one that held when the value was made.
    _wallStart = QDateTime(pNow.date(), pNow.time(), pNow.timeSpec()).toUTC();
    _wallSeconds = 0;
}

QDateTime Driver::UtcNow() {
    return _wallStart.addMSecs(qRound64(_wallSeconds * 1000));
}

std::optional<Vec3> Driver::Acceleration() {
    return _options.accelerometer ? std::optional(_acceleration) : std::nullopt;
}

bool Driver::OpenUrl(const std::string& pUrl) {
    openedUrls.push_back(pUrl);
    return urlsOpen;
}

void Driver::ShowReminder(const Reminder& pReminder, std::function<void(bool)> pAnswer) {
    reminded.push_back(pReminder.text);
    // Without desktop services nobody is there to answer, so the reminder is answered with true at
    // once.
    if (_options.desktopServices)
        ShowOnDesktop(pReminder, std::move(pAnswer));
    else
        pAnswer(true);
}

void Driver::Press(std::string_view pName) {
    // A control is pressed once it has come to rest, as a person would.
    QPointer<ElementItem> control;
    QRectF place;
    const double end = Time::SinceStart() + CONTROL_WAIT_SECONDS;
    for (;; Advance(0.05f)) {
        control = Match(pName);
        const bool usable = control && control->IsControl() && control->IsUsable();
        // Compares two looks 0.05 s apart: a control 60 high must have moved less than 3. An
        // unusable control resets the place, so the comparison starts afresh when it can be used
        // again.
        const QRectF before = std::exchange(place, usable ? control->SceneRect() : QRectF());
        if (usable && QLineF(before.center(), place.center()).length() < place.height() / 20)
            break;
        if (Time::SinceStart() > end)
            throw std::runtime_error(fmt::format("Cannot press '{}'. On screen:\n{}", pName, Describe()));
    }

    if (_options.hand == Hand::Keyboard) {
        TabTo(pName);
        // A text field needs no more than the focus, so Return is not sent to it.
        if (control && control->GetRole() != ElementItem::Field)
            Key(KeyCode::Return);
        Step();
    } else if (!Operate(*control)) {
        throw std::runtime_error(fmt::format("Something covers '{}'. On screen:\n{}", pName, Describe()));
    }
}

// Acts at once on whatever matches, without waiting for it to rest or be usable, and ignores both
// a missing and a covered control.
void Driver::Touch(std::string_view pName) {
    if (ElementItem* control = Match(pName))
        Operate(*control);
}

bool Driver::Operate(ElementItem& pControl) {
    bool reached = true;
    // The accessible action goes to the control itself and not to a point on the screen, so
    // nothing can lie in its way.
    if (_options.hand == Hand::ScreenReader) {
        auto* actions = QAccessible::queryAccessibleInterface(&pControl)->actionInterface();
        actions->doAction(QAccessibleActionInterface::pressAction());
    } else {
        // Scrolls the control into view before its centre is read, as its place may change by
        // that.
        Focus::Reveal(pControl.Subject());
        const QPointF centre = pControl.SceneRect().center();
        SendMouse(QEvent::MouseButtonPress, centre);
        // Read between press and release: if something else took the press, the control is not
        // down. After the release the control may be gone. A field counts as reached in any case.
        reached = pControl.IsDown() || pControl.GetRole() == ElementItem::Field;
        Step();
        SendMouse(QEvent::MouseButtonRelease, centre);
    }
    Step();
    return reached;
}

void Driver::TabTo(std::string_view pName) {
    // Two more tries than there are elements, enough for Tab to go round once: five elements give
    // seven. The name is matched anew each time, because the screen may change on the way.
    for (size_t left = Readable().size() + 2; left > 0; --left) {
        if (const ElementItem* element = Match(pName); element && element->IsHighlighted())
            return;
        Key(KeyCode::Tab);
    }
    throw std::runtime_error(fmt::format("Tab never reaches '{}'. On screen:\n{}", pName, Describe()));
}

void Driver::Fill(std::string_view pName, std::string_view pText) {
    Press(pName);
    // Selects what the field holds, so that the single Backspace clears it before the new text is
    // typed.
    SendKey(true, Qt::Key_A, Qt::ControlModifier, {});
    Key(KeyCode::Backspace);
    Type(pText);
}

void Driver::Type(std::string_view pText) {
    // Goes by whole code points, so a sign outside the basic plane is typed once and not as two
    // halves. Qt's key codes for Latin letters are those of the capitals, hence the upper case;
    // the text keeps the letter as given. All letters arrive within one frame.
    for (const char32_t letter : QString::fromUtf8(pText).toUcs4())
        for (const bool down : {true, false})
            SendKey(down, static_cast<int>(QChar::toUpper(letter)), {}, QString::fromUcs4(&letter, 1));
    Step();
}

// Sends one half of a key stroke without stepping, so a key can be held over several frames. A key
// that is not in the table makes the lookup throw.
void Driver::SetKey(KeyCode pKey, bool pDown, bool pShift) {
    static const std::map<KeyCode, Qt::Key> KEYS{
        {KeyCode::Backspace, Qt::Key_Backspace},
        {KeyCode::Tab, Qt::Key_Tab},
        {KeyCode::Return, Qt::Key_Return},
        {KeyCode::Escape, Qt::Key_Escape},
        {KeyCode::Space, Qt::Key_Space},
        {KeyCode::UpArrow, Qt::Key_Up},
        {KeyCode::DownArrow, Qt::Key_Down},
        {KeyCode::RightArrow, Qt::Key_Right},
        {KeyCode::LeftArrow, Qt::Key_Left},
        {KeyCode::Home, Qt::Key_Home},
        {KeyCode::End, Qt::Key_End},
        {KeyCode::Other, Qt::Key_F5},
    };
    // A space carries its character, so that a text field receives it as typed text.
    SendKey(pDown, KEYS.at(pKey), pShift ? Qt::ShiftModifier : Qt::NoModifier, pKey == KeyCode::Space ? " " : "");
}

void Driver::Key(KeyCode pKey, bool pShift) {
    // Press and release each get a frame of their own, so the app sees the key down before it
    // comes up.
    for (const bool down : {true, false}) {
        SetKey(pKey, down, pShift);
        Step();
    }
}

void Driver::Tap(Vec2 pPoint) {
    Drag(pPoint, pPoint, 0);
}

void Driver::Drag(Vec2 pFrom, Vec2 pTo, float pSeconds) {
    Scene::UpdateLayout();
    SendMouse(QEvent::MouseButtonPress, ToPixel(pFrom));
    Step();
    // The last move lands exactly on the goal: half a second at 60 frames per second makes 30
    // moves, with shares from 1/30 to 1. At 0 seconds there is no move and no division, which is
    // how Tap uses it.
    for (int frame = 1, frames = RoundToInt(pSeconds * _options.framesPerSecond); frame <= frames; ++frame) {
        SendMouse(QEvent::MouseMove, ToPixel(Lerp(pFrom, pTo, static_cast<float>(frame) / frames)));
        Step();
    }
    SendMouse(QEvent::MouseButtonRelease, ToPixel(pTo));
    Step();
}

void Driver::Resize(int pWidth, int pHeight) {
    // Remembered in the options, so that a later Restart opens the window at this size.
    _options.width = pWidth;
    _options.height = pHeight;
    TheWindow().resize(pWidth, pHeight);
    // The window system may apply a new size later, so this waits up to two real seconds for the
    // content to have it.
    for (QDeadlineTimer limit(2000);
         TheWindow().contentItem()->size() != QSizeF(pWidth, pHeight) && !limit.hasExpired();)
        QCoreApplication::processEvents();
    Scene::UpdateLayout();
    Step();
}

void Driver::Turn() {
    Resize(_options.height, _options.width);
}

std::vector<Driver::Element> Driver::Elements() const {
    std::vector<Element> elements;
    for (const ElementItem* item : Readable())
        elements.push_back({item->Name().toStdString(), item->spokenValue.toStdString(),
                            QMetaEnum::fromType<ElementItem::Role>().valueToKey(item->GetRole()), item->IsControl(),
                            item->IsUsable(), item->checked, item->IsSelected(), item->SceneRect(),
                            item->spokenDescription.toStdString()});
    return elements;
}

std::optional<Driver::Element> Driver::Find(std::string_view pName) const {
    const auto items = Readable();
    // Without a match this looks for null, which is not in the list, and nothing is returned. The
    // index also fits Elements, which lists the same elements in the same order as no frame is
    // stepped in between.
    const auto found = std::ranges::find(items, Match(pName));
    return found == items.end() ? std::nullopt : std::optional(Elements()[found - items.begin()]);
}

bool Driver::Shows(std::string_view pText) const {
    // Looks inside each readable element as well, so text within a control is found even if the
    // control's own name lacks it.
    return std::ranges::any_of(Readable(), [text = QString::fromUtf8(pText)](const ElementItem* pElement) {
        return ShowsWithin(pElement->Subject(), text);
    });
}

void Driver::WaitFor(std::string_view pText, float pSeconds) {
    for (const double end = Time::SinceStart() + pSeconds; !Shows(pText); Advance(0.1f))
        if (Time::SinceStart() >= end)
            throw std::runtime_error(fmt::format("'{}' never showed. On screen:\n{}", pText, Describe()));
}

std::string Driver::Describe() const {
    std::string text;
    for (const Element& element : Elements())
        text += fmt::format("  {} '{}'{}{}{}\n", element.role, element.name, element.usable ? "" : " (not usable)",
                            element.checked ? " (checked)" : "", element.focused ? " (focused)" : "");
    return text;
}

void Driver::Draw() {
    QEvent request(QEvent::UpdateRequest);
    // Drawing is let through for this one request and shut again, so ordinary steps stay free of
    // it.
    TheWindow().SetDrawing(true);
    QGuiApplication::sendEvent(&TheWindow(), &request);
    TheWindow().SetDrawing(false);
}

QImage Driver::Picture() {
    Scene::UpdateLayout();
    // Twice, because particles and 3D views settle in their first frame.
    Draw();
    // Grabbing draws the window once more, which makes the second time.
    return TheWindow().grabWindow();
}

void Driver::SavePicture(const std::filesystem::path& pFile) {
    if (!Picture().save(pFile.c_str()))
        throw std::runtime_error("Cannot write " + pFile.string());
}

} // namespace Quillon
