#pragma once

#include "frame/bus/relay_mediator.h"

namespace Quillon::Kinetra {

/// Collects the analytics events of the running app from its making on.
class TrackedEvents final : public Owner {
public:
    /// Parameter names and their values as text.
    using Parameters = std::map<std::string, std::string>;

    TrackedEvents() {
        _mediator->Listen<AnalyticsToken>(Notifications::TRACK_EVENT, [this](const AnalyticsToken& pToken) {
            Parameters& parameters = _events[pToken.EventName()].emplace_back();
            for (const auto& parameter : pToken.Parameters())
                parameters[parameter.Name()] = parameter.ValueAsString();
        });
        // An event sent by its name alone keeps that name, underscores and all.
        _mediator->Listen<std::string>(Notifications::TRACK_EVENT,
                                       [this](const std::string& pName) { _events[pName].emplace_back(); });
        Facade::RegisterMediator(_mediator);
    }

    /// By the name as it is sent: a token's keeps only letters and digits.
    const std::vector<Parameters>& Named(const std::string& pName) { return _events[pName]; }

private:
    std::map<std::string, std::vector<Parameters>> _events;
    std::shared_ptr<RelayMediator> _mediator =
        std::make_shared<RelayMediator>(Facade::UniqueMediatorName(typeid(TrackedEvents)), *this);
};

} // namespace Quillon::Kinetra
