#include "services/reminders/local_notification_manager.h"

#include "data/defines.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "frame/constants.h"
#include "frame/notifications.h"

namespace Quillon::Kinetra {

namespace {

constexpr auto TITLE = "Garvo KINETRA";
constexpr int EVENING_HOUR = 18;

struct StandardReminder {
    int id;
    int daysFromToday;
};
constexpr StandardReminder STANDARD_SERIES[] = {{0, 1}, {1, 2},   {2, 3},   {3, 4},   {4, 5},  {5, 6},
                                                {6, 7}, {10, 14}, {11, 21}, {12, 28}, {13, 35}};

PerRun<DesktopLocalNotificationService> s_NotificationService;

/// The assessment reminder names a child, so it goes when the children's data does.
class LocalNotificationMediator final : public MediatorBase {
public:
    using MediatorBase::MediatorBase;

    Interests ListNotificationInterests() const override { return {Notifications::DATA_MANAGER_DELETE_ALL_USER_DATA}; }
    void HandleNotification(const Notification&) override {
        s_NotificationService->CancelNotifications({Constants::FITNESS_ASSESSMENT_NOTIFICATION_ID});
    }
};

} // namespace

BaseLocalNotificationService& LocalNotificationManager::NotificationService() {
    return *s_NotificationService;
}

std::string LocalNotificationManager::GetRandomNotification() {
    return Random::Pick(Defines::Local_Notifications);
}

void LocalNotificationManager::OnCreated() {
    if (BecomeInstance())
        _mediator = MakeMediator<LocalNotificationMediator>("LocalNotificationMediator", *this);
}

void LocalNotificationManager::OnStart() {
    // The series is renewed first: whoever has just opened the app need not be asked to come back.
    StartRoutine(*this, NotificationService().RequestPermissions([this] {
        ScheduleNotifications();
        NotificationService().CheckForNotifications();
    }));
}

void LocalNotificationManager::ScheduleNotifications() {
    std::vector<LocalNotificationInfo> series;
    for (const auto& [id, days] : STANDARD_SERIES)
        series.push_back({id, TITLE, GetRandomNotification(), {Time::Today().addDays(days), QTime(EVENING_HOUR, 0)}});
    NotificationService().ScheduleNotifications(series);
}

void LocalNotificationManager::ScheduleNotification(int pNotificationId, const std::string& pBody,
                                                    const QDateTime& pDate) {
    NotificationService().ScheduleNotifications({{pNotificationId, TITLE, pBody, pDate}});
}

} // namespace Quillon::Kinetra
