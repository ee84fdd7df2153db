#include "services/reminders/local_notification_service.h"

#include "engine/core/clock.h"
#include "engine/core/per_run.h"
#include "engine/desktop/reminders.h"
#include "engine/engine.h"
#include "engine/io/files.h"

namespace Quillon::Kinetra {

namespace {

constexpr float CHECK_INTERVAL = 30;

class NullLocalNotificationService final : public BaseLocalNotificationService {
    void ScheduleNotifications(const std::vector<LocalNotificationInfo>&) override {}
    void CheckForNotifications() override {}
    void CancelNotifications(const std::vector<int>&) override {}
    void CancelAllNotifications() override {}
};

PerRun<NullLocalNotificationService> s_Null;
PerRun<Event<const LocalNotificationInfo&>> s_Received;

ReminderFile File() {
    return ReminderFile(Files::DataFolder());
}

} // namespace

BaseLocalNotificationService& BaseLocalNotificationService::Null() {
    return *s_Null;
}

Event<const LocalNotificationInfo&>& BaseLocalNotificationService::LocalNotificationReceived() {
    return *s_Received;
}

Routine BaseLocalNotificationService::RequestPermissions(Action pGrantedCallback) {
    co_await Wait::NextFrame();
    pGrantedCallback();
}

DesktopLocalNotificationService::DesktopLocalNotificationService() {
    StartRoutine(*this, KeepChecking());
}

Routine DesktopLocalNotificationService::KeepChecking() {
    for (;;) {
        co_await Wait::Seconds(CHECK_INTERVAL);
        CheckForNotifications();
    }
}

void DesktopLocalNotificationService::ScheduleNotifications(const std::vector<LocalNotificationInfo>& pNotifications) {
    std::vector<Reminder> reminders;
    for (const auto& notification : pNotifications)
        reminders.push_back({notification.id, notification.title, notification.message, notification.deliveryTime});
    File().Schedule(reminders);
}

void DesktopLocalNotificationService::CheckForNotifications() {
    // One that cannot be shown stays for the next time.
    const QDateTime now = Time::Now();
    for (const Reminder& due : File().Due(now)) {
        Engine::Outside().ShowReminder(due, [life = Life(), due, now](bool pShown) {
            if (!pShown || !life.IsAlive())
                return;
            File().Shown(due, now);
            LocalNotificationReceived()({due.id, due.title, due.text, due.time});
        });
    }
}

void DesktopLocalNotificationService::CancelNotifications(const std::vector<int>& pIds) {
    File().Cancel([&](const Reminder& pReminder) { return std::ranges::count(pIds, pReminder.id) > 0; });
}

void DesktopLocalNotificationService::CancelAllNotifications() {
    File().Cancel([](const Reminder&) { return true; });
}

} // namespace Quillon::Kinetra
