#pragma once

#include "frame/bus/relay_mediator.h"

namespace Quillon::Kinetra {

/// Collects the analytics events of the running app from its making on.
class TrackedEvents final : public Owner {
public:
    /// Parameter names and their values as text.
    using Parameters = std::map<std::string, std::string>;

    TrackedEvents() {
        const auto mediator = std::make_shared<RelayMediator>(Facade::UniqueMediatorName(typeid(*this)), *this);
        mediator->Listen<AnalyticsToken>(Notifications::TRACK_EVENT, [events = _events](const AnalyticsToken& pToken) {
            Parameters& parameters = (*events)[pToken.EventName()].emplace_back();
            for (const auto& parameter : pToken.Parameters())
                parameters[parameter.Name()] = parameter.ValueAsString();
        });
        Facade::RegisterMediator(mediator);
    }

    /// By the name as it is sent, which keeps only letters and digits.
    std::vector<Parameters> Named(const std::string& pName) const { return (*_events)[pName]; }

private:
    using Events = std::map<std::string, std::vector<Parameters>>;
    std::shared_ptr<Events> _events = std::make_shared<Events>();
};

} // namespace Quillon::Kinetra
