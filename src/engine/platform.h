#pragma once

#include "engine/audio/audio.h"
#include "engine/core/vector.h"
#include "engine/io/settings.h"

#include <QDateTime>

#include <optional>

namespace Quillon {

struct Reminder;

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
    /// False if there is nowhere to show it.
    virtual bool ShowReminder(const Reminder& pReminder) = 0;

    virtual void KeepAwake(bool /*pAwake*/) {}
    virtual void LockRotation(bool /*pLocked*/) {}

    virtual bool IsScreenReaderOn() = 0;
    virtual void Speak(const std::string& pText) = 0;
    virtual void StopSpeaking() = 0;
    virtual bool IsSpeaking() = 0;
};

} // namespace Quillon
