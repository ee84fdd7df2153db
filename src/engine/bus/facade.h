#pragma once

#include "engine/bus/body.h"
#include "engine/core/lifetime.h"

#include <functional>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Quillon {

struct Notification {
    std::string name;
    Body body;
};

/// Calls every observer of the name in the order they registered, before it returns. Delivery nests, and goes to
/// those that were registered when it began, unless they have been destroyed since.
void SendNotification(std::string_view pName, Body pBody = {});

/// A type's name with its namespaces.
std::string TypeName(const std::type_info& pType);

/// Listens on the bus on behalf of a view component, which owns it. Made with MakeMediator.
class MediatorBase : public Owner {
public:
    using Interests = std::vector<std::string_view>;

    MediatorBase(std::string pName, const Owner& pViewComponent);

    const std::string& MediatorName() const { return _name; }
    bool IsViewComponentAlive() const { return _viewComponent.IsAlive(); }

    virtual Interests ListNotificationInterests() const { return {}; }
    virtual void HandleNotification(const Notification&) {}
    virtual void OnRegister() {}

protected:
    /// Stops listening and ends what the mediator has started. It may still be called, and still sends.
    void Unregister();

private:
    std::string _name;
    Lifetime _viewComponent;
};

class ProxyBase : public Owner {
public:
    virtual void OnRegister() {}
};

/// Made anew for each notification. One that finishes later keeps itself alive with shared_from_this.
class CommandBase : public Owner, public std::enable_shared_from_this<CommandBase> {
public:
    virtual void Execute(const Notification& pNotification) = 0;
};

/// The process-wide registry of mediators, proxies and commands.
namespace Facade {

/// Does nothing if the name is taken. The facade does not own a mediator.
void RegisterMediator(const std::shared_ptr<MediatorBase>& pMediator);
void RemoveMediator(const MediatorBase& pMediator);
bool HasMediator(std::string_view pName);
/// The type's name, "Mediator_" and the seconds since start, made unique even when the clock stands still.
std::string UniqueMediatorName(const std::type_info& pViewType);

/// Registers the proxy under its type's name for the rest of the run, in place of any earlier one.
void RegisterProxy(std::shared_ptr<ProxyBase> pProxy);
ProxyBase* RetrieveProxy(const std::type_info& pType);
template <class T>
T* RetrieveProxy() {
    return static_cast<T*>(RetrieveProxy(typeid(T)));
}

void RegisterCommand(std::string_view pName, std::function<std::shared_ptr<CommandBase>()> pFactory);
template <class T>
void RegisterCommand(std::string_view pName) {
    RegisterCommand(pName, [] { return std::make_shared<T>(); });
}

} // namespace Facade

/// Makes a mediator and registers it with the interests of its own class.
template <class T, class... Args>
[[nodiscard]] std::shared_ptr<T> MakeMediator(Args&&... pArgs) {
    auto mediator = std::make_shared<T>(std::forward<Args>(pArgs)...);
    Facade::RegisterMediator(mediator);
    return mediator;
}

} // namespace Quillon
