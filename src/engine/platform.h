#pragma once

#include "engine/audio/audio.h"
#include "engine/core/vector.h"
#include "engine/io/settings.h"

#include <QDateTime>

#include <functional>
#include <optional>

namespace Quillon {

struct Reminder;
namespace ScreenReader {
enum class Voice;
}

/// The world outside the app. The program hands the engine the real one and a test its own.
class Platform {
public:
    struct Setup {
        std::filesystem::path dataFolder;
        std::filesystem::path streamingFolder;
        Settings::Values settings;
        std::string launchLink;
        unsigned seed = 0;
        int width = 1280;
        int height = 720;
        Audio::Output audio = Audio::Output::Device;
        /// The browser engine cannot be stopped again, so tests do without: their web views stay blank.
        bool webBrowser = false;
    };

    virtual ~Platform() = default;

    virtual QDateTime UtcNow() = 0;
    /// None if there is no sensor.
    virtual std::optional<Vec3> Acceleration() = 0;
    virtual bool OpenUrl(const std::string& pUrl) = 0;
    /// Answers false if there is nowhere to show it. The answer may come later, and nothing waits for it.
    virtual void ShowReminder(const Reminder& pReminder, std::function<void(bool)> pAnswer) = 0;

    virtual void KeepAwake(bool /*pAwake*/) {}
    virtual void LockRotation(bool /*pLocked*/) {}

    virtual bool IsScreenReaderOn() = 0;
    /// A phone's screen reader can hand its gestures to the app for a while; a desktop's reads on throughout.
    virtual bool CanPauseScreenReader() { return true; }
    virtual void Speak(const std::string& pText, ScreenReader::Voice pVoice) = 0;
    virtual void StopSpeaking() = 0;
    virtual bool IsSpeaking() = 0;
};

} // namespace Quillon
