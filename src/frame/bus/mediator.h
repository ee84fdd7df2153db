#pragma once

#include "engine/bus/facade.h"
#include "engine/tween/tweens.h"
#include "frame/analytics_token.h"
#include "frame/framework_enums.h"
#include "frame/notifications.h"
#include "frame/popups/popup_token.h"
#include "frame/views/view_token.h"

namespace Quillon::Kinetra {

class ApplicationProxy;
class GameProxy;
class ParentProxy;
class TeacherProxy;
class UserProxy;

/// Connects a component to the bus. A mediator says in its constructor what it listens to, and does in OnRegister
/// what needs an answer. The requests are static, so a widget without a mediator can make them too.
class Mediator : public MediatorBase {
public:
    using MediatorBase::MediatorBase;

    Interests ListNotificationInterests() const override;
    void HandleNotification(const Notification& pNotification) override;
    void RemoveFromFacade() { Unregister(); }

    static void RequestLoadView(ViewName pName, Body pBody = {});
    static void RequestLoadView(ViewTokenPtr pToken);
    /// Returns the token, with which the popup can be closed from outside.
    static PopupTokenPtr RequestPopup(PopupName pName, PopupToken::OnResponse pOnResponse = {}, Body pRequestBody = {});
    static void RequestPopup(PopupTokenPtr pToken);

    static void TrackEvent(std::string_view pName);
    static void TrackEvent(AnalyticsToken pToken);
    static void TrackTimedEventStart(std::string_view pName);
    static void TrackTimedEventEnd(std::string_view pName);
    static void TrackTimedEventEnd(AnalyticsToken pToken);

    static void PlayMusic(std::string_view pName, BundleType pBundle = BundleType::Common);
    /// With several variants, one of Name0, Name1 ... is chosen at random.
    static void PlaySound(std::string_view pName, BundleType pBundle = BundleType::Common, int pVariants = 1,
                          float pVolume = 1);
    static void StopAllSound();
    static void RequestPlaySFX(int pIndex);

    // Null until start-up has registered them. They are templates so that only a caller needs the proxy's header.
    template <class T>
    static T* GetProxyByType() {
        return Facade::RetrieveProxy<T>();
    }
    template <class T = ApplicationProxy>
    static T* GetApplicationProxy() {
        return GetProxyByType<T>();
    }
    template <class T = UserProxy>
    static T* GetUserProxy() {
        return GetProxyByType<T>();
    }
    template <class T = ParentProxy>
    static T* GetParentProxy() {
        return GetProxyByType<T>();
    }
    template <class T = TeacherProxy>
    static T* GetTeacherProxy() {
        return GetProxyByType<T>();
    }
    template <class T = GameProxy>
    static T* GetGameProxy() {
        return GetProxyByType<T>();
    }

protected:
    /// For the constructor, with one of the constants of Notifications or Commands.
    void Listen(std::string_view pName, std::function<void(const Body&)> pHandler);
    void Listen(std::string_view pName, Action pHandler);
    /// The handler gets the body as a T (as a shared_ptr if T is a token); another body is passed over.
    template <class T>
    void Listen(std::string_view pName, auto pHandler) {
        Listen(pName, [pHandler](const Body& pBody) {
            if constexpr (std::is_base_of_v<Payload, T>) {
                if (const auto token = pBody.AsShared<T>())
                    pHandler(token);
            } else if (const T* value = pBody.As<T>()) {
                pHandler(*value);
            }
        });
    }

    /// Makes tweens and delayed calls that end when the mediator is removed.
    TweenFactory Tweens() const { return TweenFactory(*this); }

private:
    std::vector<std::pair<std::string_view, std::function<void(const Body&)>>> _handlers;
};

} // namespace Quillon::Kinetra
