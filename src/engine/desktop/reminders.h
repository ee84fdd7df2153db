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
    /// Answers whether the reminder reached the user's desktop.
    using Presenter = std::function<bool(const Reminder&)>;

    explicit ReminderFile(const std::filesystem::path& pDataFolder);

    /// Earliest first. A damaged file or entry counts as none.
    std::vector<Reminder> Pending() const;
    /// Replaces pending reminders with the same ids.
    void Schedule(const std::vector<Reminder>& pReminders) const;
    void Cancel(const std::function<bool(const Reminder&)>& pWhich) const;
    /// Shows and forgets those that are due, and returns them. One that cannot be shown stays for the next time.
    /// After days with the computer off, a text that has piled up is shown only once.
    std::vector<Reminder> ShowDue(const QDateTime& pNow, const Presenter& pShow) const;

private:
    void Change(const std::function<void(std::vector<Reminder>&)>& pChange) const;

    std::filesystem::path _path;
};

/// Hands a reminder to the desktop's notification service on the session bus. False if there is none.
bool ShowOnDesktop(const Reminder& pReminder);

} // namespace Quillon
