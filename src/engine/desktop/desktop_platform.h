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
    bool ShowReminder(const Reminder& pReminder) override { return ShowOnDesktop(pReminder); }
    void KeepAwake(bool pAwake) override;
    void LockRotation(bool pLocked) override;
    bool IsScreenReaderOn() override;
    void Speak(const std::string& pText) override;
    void StopSpeaking() override;
    bool IsSpeaking() override;

private:
    struct Devices;
    std::unique_ptr<Devices> _devices;
};

} // namespace Quillon
