#pragma once

#include <QDateTime>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Quillon {

struct Reminder {
    int id = 0;
    std::string title;
    std::string text;
    QDateTime time;
};

/// The reminders that have not been shown yet, in a file that the app shares with its timer.
class ReminderFile {
public:
    explicit ReminderFile(const std::filesystem::path& pDataFolder);

    /// Earliest first. A damaged file or entry counts as none.
    std::vector<Reminder> Pending() const;
    /// Replaces pending reminders with the same ids.
    void Schedule(const std::vector<Reminder>& pReminders) const;
    void Cancel(const std::function<bool(const Reminder&)>& pWhich) const;
    /// Those that are due, earliest first, each text once: after days with the computer off, a text that has piled up
    /// is shown only once. They stay until they are shown.
    std::vector<Reminder> Due(const QDateTime& pNow) const;
    /// Forgets a reminder that has been shown, with those of the same text that were due by then.
    void Shown(const Reminder& pReminder, const QDateTime& pNow) const;

private:
    void Change(const std::function<void(std::vector<Reminder>&)>& pChange) const;

    std::filesystem::path _path;
};

/// Answers whether a reminder reached the user's desktop, on the event loop, without waiting for it.
using ReminderAnswer = std::function<void(bool)>;

/// Hands a reminder to the desktop's notification service on the session bus. The answer is false if there is none,
/// or if it does not answer in time.
void ShowOnDesktop(const Reminder& pReminder, ReminderAnswer pAnswer);

} // namespace Quillon
