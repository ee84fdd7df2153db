#pragma once

#include "engine/core/event.h"
#include "engine/core/routine.h"

#include <QDateTime>

#include <map>

namespace Quillon::Kinetra {

struct LocalNotificationInfo {
    int id = 0;
    std::string title;
    std::string message;
    /// Local time.
    QDateTime deliveryTime;
    std::map<std::string, std::string> info = {};
};

/// Shows reminders at set times, also while the app is closed.
class BaseLocalNotificationService : public Owner {
public:
    /// A service that schedules nothing.
    static BaseLocalNotificationService& Null();
    /// Raised for a reminder that is shown while the app runs.
    static Event<const LocalNotificationInfo&>& LocalNotificationReceived();

    /// Calls back once reminders may be scheduled: a frame later, where the system has no prompt.
    virtual Routine RequestPermissions(Action pGrantedCallback);
    /// Each takes the place of a pending one with its id.
    virtual void ScheduleNotifications(const std::vector<LocalNotificationInfo>& pNotifications) = 0;
    virtual void CheckForNotifications() = 0;
    virtual void CancelNotifications(const std::vector<int>& pIds) = 0;
    virtual void CancelAllNotifications() = 0;
};

/// Keeps reminders in the data folder. They reach the desktop from here while the app runs, and else from the timer.
class DesktopLocalNotificationService final : public BaseLocalNotificationService {
public:
    DesktopLocalNotificationService();

    void ScheduleNotifications(const std::vector<LocalNotificationInfo>& pNotifications) override;
    void CheckForNotifications() override;
    void CancelNotifications(const std::vector<int>& pIds) override;
    void CancelAllNotifications() override;

private:
    Routine KeepChecking();
};

} // namespace Quillon::Kinetra
