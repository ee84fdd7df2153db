#pragma once

#include "engine/scene/component.h"
#include "frame/bus/mediator.h"

#include <QDateTime>

#include <map>

namespace Quillon::Kinetra {

/// Records the events that screens send over the bus, marks those of development builds, and times timed ones.
class AnalyticsManager final : public Component {
public:
    void TrackEvent(const std::string& pName);
    void TrackEventToken(AnalyticsToken pToken);
    /// Starting again restarts the clock.
    void TrackTimedEventStart(const std::string& pName);
    /// Without a start these send nothing.
    void TrackTimedEventEnd(const std::string& pName);
    void TrackTimedEventEnd(AnalyticsToken pToken);

private:
    void OnCreated() override;
    void SendTimed(const std::string& pFullName, std::vector<AnalyticsTokenParam> pParameters);

    std::shared_ptr<Mediator> _mediator;
    std::string _analyticsPrefix;
    std::map<std::string, QDateTime> _timedEvents;
};

} // namespace Quillon::Kinetra
