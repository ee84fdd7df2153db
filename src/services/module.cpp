#include "services/module.h"

#include "engine/scene/scene.h"
#include "services/analytics/analytics_manager.h"
#include "services/audio/audio_manager.h"
#include "services/debug/debug_manager_example.h"
#include "services/input/deeplink_manager.h"
#include "services/input/external_input_controller.h"
#include "services/reminders/local_notification_manager.h"
#include "services/steps/fitness_test.h"
#include "services/steps/pocket_rewards_data.h"
#include "services/web/web_view_handler.h"

namespace Quillon::Kinetra {

void RegisterServices() {
    Templates::Register<AudioManager>("AudioManager");
    Templates::Register<AnalyticsManager>("AnalyticsManager");
    Templates::Register<LocalNotificationManager>("LocalNotificationManager");
    Templates::Register<ExternalInputController>("ExternalInputController");
    Templates::Register<DeeplinkManager>("DeeplinkManager");
    Templates::Register<PocketRewardsData>("PocketRewardsData");
    Templates::Register<WebViewHandler>("WebViewHandler");
    Templates::Register<DebugManagerExample>("DebugManagerExample");
    Templates::Register<Fitness::FitnessTest>("FitnessTest");
}

} // namespace Quillon::Kinetra
