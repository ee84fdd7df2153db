/*
 * Routes named notifications to mediators and commands through one shared registry. Mediators are
 * held weakly and count as gone once their view component has ended, so lookups and deliveries go
 * through Live. Commands are held as factories, and proxies are owned outright. Stale mediator
 * entries are swept whenever a mediator is registered or removed.
 */
#include "engine/bus/facade.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"

#include <fmt/format.h>

#include <cxxabi.h>
#include <map>
#include <typeindex>

namespace Quillon {
namespace {

// Holds either a mediator or a command factory. An empty makeCommand marks the entry as a
// mediator's.
struct Observer {
    std::weak_ptr<MediatorBase> mediator;
    std::function<std::shared_ptr<CommandBase>()> makeCommand;
};

struct Registry {
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, std::vector<Observer>, std::less<>> observers;
    std::map<std::string, std::weak_ptr<MediatorBase>, std::less<>> mediators;
    std::map<std::type_index, std::shared_ptr<ProxyBase>> proxies;
};

PerRun<Registry> s_Registry;

// A mediator that something still holds is nevertheless treated as gone when its view component
// has ended.
std::shared_ptr<MediatorBase> Live(const std::weak_ptr<MediatorBase>& pMediator) {
    auto mediator = pMediator.lock();
    return mediator && mediator->IsViewComponentAlive() ? mediator : nullptr;
}

/// Drops the given mediator, and with it all those that have gone without saying so.
void Forget(const MediatorBase* pMediator) {
    const auto isGone = [&](const std::weak_ptr<MediatorBase>& pEntry) {
        const auto mediator = Live(pEntry);
        return !mediator || mediator.get() == pMediator;
    };
    std::erase_if(s_Registry->mediators, [&](const auto& pEntry) { return isGone(pEntry.second); });
    // The factory is tested first because a command's mediator pointer is empty and would read as
    // gone.
    for (auto& [name, observers] : s_Registry->observers)
        std::erase_if(observers,
                      [&](const Observer& pEntry) { return !pEntry.makeCommand && isGone(pEntry.mediator); });
}

} // namespace

void SendNotification(std::string_view pName, Body pBody) {
    const auto found = s_Registry->observers.find(pName);
    if (found == s_Registry->observers.end())
        return;
    const Notification notification{std::string(pName), std::move(pBody)};
    // Iterates over a copy, since an observer may register or remove others and so change the
    // list. Live is asked again for each entry, as an earlier observer may have destroyed a later
    // one.
    for (const Observer& observer : std::vector(found->second)) {
        Log::Guarded([&] {
            if (observer.makeCommand)
                observer.makeCommand()->Execute(notification);
            else if (const auto mediator = Live(observer.mediator))
                mediator->HandleNotification(notification);
        });
    }
}

std::string TypeName(const std::type_info& pType) {
    // The demangled name is allocated with malloc, hence std::free. If demangling fails, the raw
    // name is returned.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(pType.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : pType.name();
}

MediatorBase::MediatorBase(std::string pName, const Owner& pViewComponent)
    : _name(std::move(pName)), _viewComponent(pViewComponent.Life()) {}

void MediatorBase::Unregister() {
    Facade::RemoveMediator(*this);
    EndLife();
}

void Facade::RegisterMediator(const std::shared_ptr<MediatorBase>& pMediator) {
    // Null matches no live mediator, so this just sweeps out the dead ones and frees their names
    // for reuse.
    Forget(nullptr);
    if (!s_Registry->mediators.emplace(pMediator->MediatorName(), pMediator).second)
        return;
    for (std::string_view interest : pMediator->ListNotificationInterests())
        s_Registry->observers[std::string(interest)].push_back({pMediator, {}});
    // Comes last, so that a notification sent from OnRegister already reaches this mediator.
    pMediator->OnRegister();
}

void Facade::RemoveMediator(const MediatorBase& pMediator) {
    // Matches by address, not by name, so a mediator that was refused for a taken name cannot
    // evict the one that holds it.
    Forget(&pMediator);
}

bool Facade::HasMediator(std::string_view pName) {
    const auto found = s_Registry->mediators.find(pName);
    return found != s_Registry->mediators.end() && Live(found->second);
}

std::string Facade::UniqueMediatorName(const std::type_info& pViewType) {
    std::string name = fmt::format("{}Mediator_{:.3f}", TypeName(pViewType), Time::SinceStart());
    // Each added zero leaves the number's value as it was: after "1.250" comes "1.2500".
    while (HasMediator(name))
        name += '0';
    return name;
}

void Facade::RegisterProxy(std::shared_ptr<ProxyBase> pProxy) {
    // The reference outlives the move below, and typeid on it gives the object's own class rather
    // than ProxyBase. Looking a proxy up by a base class therefore finds nothing.
    ProxyBase& proxy = *pProxy;
    s_Registry->proxies[typeid(proxy)] = std::move(pProxy);
    proxy.OnRegister();
}

ProxyBase* Facade::RetrieveProxy(const std::type_info& pType) {
    const auto found = s_Registry->proxies.find(pType);
    return found == s_Registry->proxies.end() ? nullptr : found->second.get();
}

void Facade::RegisterCommand(std::string_view pName, std::function<std::shared_ptr<CommandBase>()> pFactory) {
    auto& observers = s_Registry->observers[std::string(pName)];
    // A name has at most one command. A new one replaces the old but goes to the end, after the
    // mediators already listening.
    std::erase_if(observers, [](const Observer& pEntry) { return bool(pEntry.makeCommand); });
    observers.push_back({{}, std::move(pFactory)});
}

} // namespace Quillon
