/*
 * Takes analytics events from the bus and writes them to the analytics file. The mediator unpacks
 * each notification, whose body is either a full token or just a name, and calls the matching
 * method of the manager. The manager puts the build's prefix before the name and passes the event
 * to AnalyticsFile. Timed events keep their start in a map until an end looks it up.
 */
#include "services/analytics/analytics_manager.h"

#include "engine/core/clock.h"
#include "frame/application_proxy.h"
#include "frame/notifications.h"
#include "frame/rdebug.h"
#include "services/analytics/analytics_file.h"

namespace Quillon::Kinetra {

namespace {

constexpr auto DEV_KEY_PREFIX = "dev_";
constexpr auto TIME_KEY = "time";

class AnalyticsManagerMediator final : public Mediator {
public:
    explicit AnalyticsManagerMediator(AnalyticsManager& pManager) : Mediator("AnalyticsManagerMediator", pManager) {
        // The count is raised before the settings are saved, so that the save can include it.
        Listen(Commands::INITIALIZE_APPLICATION_COMPLETE, [] {
            GetApplicationProxy()->IncrementAppLaunchCount();
            SendNotification(Commands::SAVE_SETTINGS);
        });
        Listen(Notifications::TRACK_EVENT, [&pManager](const Body& pBody) {
            if (const auto* token = pBody.As<AnalyticsToken>())
                pManager.TrackEventToken(*token);
            else
                pManager.TrackEvent(pBody.ValueOr<std::string>(""));
        });
        Listen(Notifications::TRACK_EVENT_TIMED_START,
               [&pManager](const Body& pBody) { pManager.TrackTimedEventStart(pBody.ValueOr<std::string>("")); });
        Listen(Notifications::TRACK_EVENT_TIMED_END, [&pManager](const Body& pBody) {
            if (const auto* token = pBody.As<AnalyticsToken>())
                pManager.TrackTimedEventEnd(*token);
            else
                pManager.TrackTimedEventEnd(pBody.ValueOr<std::string>(""));
        });
    }
};

} // namespace

void AnalyticsManager::OnCreated() {
    const auto settings = AppSettings::RetrieveAppSettings();
    // Missing settings count as a development build, so only a build known to be a release records
    // names without the prefix. The prefix is set before the mediator exists, so no event from the
    // bus can come ahead of it.
    if (!settings || settings->buildType() != AppSettings::BuildType::Release)
        _analyticsPrefix = DEV_KEY_PREFIX;
    _mediator = MakeMediator<AnalyticsManagerMediator>(*this);
}

void AnalyticsManager::TrackEvent(const std::string& pName) {
    if (pName.empty())
        RDebug::LogError("Trying to log an event with null or empty name.");
    AnalyticsFile::CustomEvent(_analyticsPrefix + pName);
}

void AnalyticsManager::TrackEventToken(AnalyticsToken pToken) {
    // The token was taken by value, so the sender's own token keeps its plain name.
    pToken.SetEventName(_analyticsPrefix + pToken.EventName());
    AnalyticsFile::CustomEvent(pToken.EventName(), pToken.Parameters());
}

void AnalyticsManager::TrackTimedEventStart(const std::string& pName) {
    // The key holds the prefix, as it does at the end of the event: in a development build
    // "lesson" starts and ends as "dev_lesson".
    _timedEvents[_analyticsPrefix + pName] = Time::Now();
}

void AnalyticsManager::TrackTimedEventEnd(const std::string& pName) {
    SendTimed(_analyticsPrefix + pName, {});
}

void AnalyticsManager::TrackTimedEventEnd(AnalyticsToken pToken) {
    pToken.SetEventName(_analyticsPrefix + pToken.EventName());
    SendTimed(pToken.EventName(), pToken.Parameters());
}

// Expects the name with its prefix already on.
void AnalyticsManager::SendTimed(const std::string& pFullName, std::vector<AnalyticsTokenParam> pParameters) {
    const auto start = _timedEvents.find(pFullName);
    if (start == _timedEvents.end())
        return;
    // The measured time replaces one that the sender gave. CustomEvent refuses an event with two
    // parameters of one name, so keeping both would lose the event.
    std::erase_if(pParameters, [](const AnalyticsTokenParam& pParameter) { return pParameter.Name() == TIME_KEY; });
    // Whole seconds, with the rest cut off: 12.9 seconds are sent as 12.
    pParameters.emplace_back(TIME_KEY, static_cast<int>(start->second.secsTo(Time::Now())));
    AnalyticsFile::CustomEvent(pFullName, pParameters);
}

} // namespace Quillon::Kinetra
