#pragma once

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"

#include <QRectF>
#include <QTemporaryDir>

#include <gmock/gmock.h>

class QImage;

namespace Quillon {

class ElementItem;
class SpeechService;

/// How the driver presses controls.
enum class Hand { Pointer, Keyboard, ScreenReader };

/// Runs an engine in this process on a stepped clock, and stands in for the user and for the world outside. What
/// cannot be done throws, saying what is on screen. An error line or a QML warning that was not expected fails the
/// test. For the whole app, see App.
class Driver : Platform {
public:
    struct Options {
        /// Local time in the zone.
        QDateTime now{QDate(2026, 3, 10), QTime(15, 0)};
        std::string zone = "UTC";
        unsigned seed = 1;
        /// 0 takes the size from KINETRA_TEST_SIZE, else 1280x720.
        int width = 0;
        int height = 0;
        /// Hand::ScreenReader also switches the screen reader on.
        Hand hand = Hand::Pointer;
        /// Whether the screen reader can be paused, as a phone's can; a desktop's cannot.
        bool screenReaderPauses = true;
        bool accelerometer = false;
        float framesPerSecond = 60;
        Settings::Values settings = {};
        std::string launchLink = {};
        Audio::Output audio = Audio::Output::Silent;
        /// Error lines with these texts may come or not.
        std::vector<std::string> allowedErrors = {};
        /// Needs a display, and cannot be stopped again: for the gallery.
        bool webBrowser = false;
        /// Hands speech and reminders to the desktop's own services as well, as the program does: the speech service
        /// at SPEECHD_ADDRESS and the notification service on the session bus.
        bool desktopServices = false;
    };

    /// A label or a control, as the screen reader has it. Its rectangle is in pixels from the top-left corner.
    struct Element {
        std::string name;
        std::string value;
        std::string role;
        bool isControl, usable, checked, focused;
        QRectF rect;
        std::string description = {};
    };

    Driver() : Driver(Options{}) {}
    explicit Driver(Options pOptions) : Driver(std::move(pOptions), true) {}
    ~Driver() override;

    const std::filesystem::path& DataFolder() const { return _dataFolder; }
    /// Ends the run as closing the window does, and starts a fresh one on the same data.
    void Restart();
    /// Ends the run, so that another driver can start one. Restart brings this one back.
    void Quit();

    // Time.
    void Step();
    /// One frame of any length.
    void Step(float pSeconds);
    void Advance(float pSeconds);
    /// Steps until the condition holds, and throws if it does not in that much app time. While a web request is
    /// under way, app time goes little faster than real time.
    void AdvanceUntil(const std::function<bool()>& pCondition, float pSeconds = 30);
    /// Sets the wall clock, in local time.
    void SetNow(const QDateTime& pNow);

    // The user. A name is matched whole, or else as the beginning of one; a control is waited for up to 15 s.
    void Press(std::string_view pName);
    /// Tries to press a control this instant, and does not mind if that fails.
    void Touch(std::string_view pName);
    /// Goes to a field and types over what it holds.
    void Fill(std::string_view pName, std::string_view pText);
    void Type(std::string_view pText);
    /// Down, a frame, up, a frame.
    void Key(KeyCode pKey, bool pShift = false);
    void SetKey(KeyCode pKey, bool pDown, bool pShift = false);
    /// Presses Tab until the element has the focus.
    void TabTo(std::string_view pName);
    /// Points are shares of the window, from its top-left corner.
    void Tap(Vec2 pPoint);
    void Drag(Vec2 pFrom, Vec2 pTo, float pSeconds = 0.2f);
    /// In units of gravity; (0, 0, -1) is flat.
    void Tilt(Vec3 pAcceleration) { _acceleration = pAcceleration; }
    void Resize(int pWidth, int pHeight);
    void Turn();
    void SetHand(Hand pHand) { _options.hand = pHand; }

    // What came of it.
    /// In reading order, without what lies under a popup.
    std::vector<Element> Elements() const;
    std::optional<Element> Find(std::string_view pName) const;
    /// Whether the text is part of any element's name or value, or of any label in a control.
    bool Shows(std::string_view pText) const;
    void WaitFor(std::string_view pText, float pSeconds = 30);
    std::string Describe() const;
    std::vector<std::string> spoken, played, openedUrls, reminded, logged;
    /// Whether OpenUrl finds a program to take the address.
    bool urlsOpen = true;

    /// Allows error lines that contain the text, and fails the test if there has been none by its end.
    void ExpectError(std::string pText);
    /// Allows error lines that contain the text from now on, whether they come or not. An expected one stays expected,
    /// whichever of the two was given first.
    void AllowError(std::string pText);

    /// Draws a frame now. Needs a display for 3D.
    void Draw();
    QImage Picture();
    void SavePicture(const std::filesystem::path& pFile);

protected:
    Driver(Options pOptions, bool pStart);
    /// Runs on each new engine.
    virtual void OnStarted() {}

private:
    QDateTime UtcNow() override;
    std::optional<Vec3> Acceleration() override;
    bool OpenUrl(const std::string& pUrl) override;
    void ShowReminder(const Reminder& pReminder, std::function<void(bool)> pAnswer) override;
    bool IsScreenReaderOn() override { return _options.hand == Hand::ScreenReader; }
    bool CanPauseScreenReader() override { return _options.screenReaderPauses; }
    void Speak(const std::string& pText, ScreenReader::Voice pVoice) override;
    void StopSpeaking() override;
    bool IsSpeaking() override;

    /// False if the pointer came down on something else.
    bool Operate(ElementItem& pControl);
    void NoteLogLine(Log::Level pLevel, std::string_view pLine);

    Options _options;
    QTemporaryDir _temporary;
    std::filesystem::path _dataFolder;
    QDateTime _wallStart;
    double _wallSeconds = 0;
    Vec3 _acceleration{0, 0, -1};
    struct AllowedError {
        bool required = false;
        bool seen = false;
    };
    std::map<std::string, AllowedError> _expectedErrors;
    Scope _scope;
    std::unique_ptr<Engine> _engine;
    std::unique_ptr<SpeechService> _speech;
};

/// Lets the toolkit's accessibility take part through the session's accessibility bus, as a screen reader would have
/// it: false where there is no bus or no display.
bool JoinAccessibilityBus(Driver& pDriver);

} // namespace Quillon
