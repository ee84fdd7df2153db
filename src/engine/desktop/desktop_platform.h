#pragma once

#include "engine/desktop/reminders.h"
#include "engine/platform.h"

namespace Quillon {

/// The real world on a Linux desktop. A missing sensor, speech engine or session bus is nothing unusual.
class DesktopPlatform final : public Platform {
public:
    /// The setting "screen_reader" (0 or 1) overrides the system's switch.
    explicit DesktopPlatform(const Settings::Values& pSettings);
    ~DesktopPlatform() override;

    QDateTime UtcNow() override { return QDateTime::currentDateTimeUtc(); }
    std::optional<Vec3> Acceleration() override;
    bool OpenUrl(const std::string& pUrl) override;
    void ShowReminder(const Reminder& pReminder, std::function<void(bool)> pAnswer) override {
        ShowOnDesktop(pReminder, std::move(pAnswer));
    }
    void KeepAwake(bool pAwake) override;
    void LockRotation(bool pLocked) override;
    bool IsScreenReaderOn() override;
    bool CanPauseScreenReader() override { return false; }
    void Speak(const std::string& pText, ScreenReader::Voice pVoice) override;
    void StopSpeaking() override;
    bool IsSpeaking() override;

private:
    struct Devices;
    std::unique_ptr<Devices> _devices;
};

} // namespace Quillon
