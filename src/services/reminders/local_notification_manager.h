#pragma once

#include "engine/bus/facade.h"
#include "services/reminders/local_notification_service.h"
#include "services/sole_instance.h"

namespace Quillon::Kinetra {

/// Reminds the child to come back: each evening for a week after a start, then once a week for four more.
class LocalNotificationManager final : public SoleInstance<LocalNotificationManager> {
public:
    static BaseLocalNotificationService& NotificationService();
    static std::string GetRandomNotification();

    /// Starts the standard series afresh. Other reminders stay.
    void ScheduleNotifications();
    /// Schedules one reminder under the app's title, at a local time.
    void ScheduleNotification(int pNotificationId, const std::string& pBody, const QDateTime& pDate);

private:
    void OnCreated() override;
    void OnStart() override;

    std::shared_ptr<MediatorBase> _mediator;
};

} // namespace Quillon::Kinetra
