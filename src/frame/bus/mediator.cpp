/*
 * Links a component to the bus in both directions. Inward, Listen stores pairs of name and
 * handler, from which ListNotificationInterests tells the bus what to deliver and
 * HandleNotification picks the handlers to call. Outward, the static requests pack their arguments
 * into a notification's body, while music and sounds call the functions set in Hooks directly.
 */
#include "frame/bus/mediator.h"

#include "frame/application_proxy.h"
#include "frame/assets/asset_manager.h"
#include "frame/hooks.h"

namespace Quillon::Kinetra {

Mediator::Interests Mediator::ListNotificationInterests() const {
    Interests interests;
    // Several handlers may share a name, but the name is listed once.
    for (const auto& [name, handler] : _handlers)
        if (std::ranges::find(interests, name) == interests.end())
            interests.push_back(name);
    return interests;
}

void Mediator::HandleNotification(const Notification& pNotification) {
    // Every handler with the name runs, in the order of the Listen calls. A handler must not call
    // Listen itself, as a growing list would invalidate this loop.
    for (const auto& [name, handler] : _handlers)
        if (name == pNotification.name)
            handler(pNotification.body);
}

void Mediator::Listen(std::string_view pName, std::function<void(const Body&)> pHandler) {
    // Only a view of the name is kept, so its text must outlive the mediator; a constant does.
    _handlers.emplace_back(pName, std::move(pHandler));
}

void Mediator::Listen(std::string_view pName, Action pHandler) {
    Listen(pName, [handler = std::move(pHandler)](const Body&) { handler(); });
}

void Mediator::RequestLoadView(ViewName pName, Body pBody) {
    RequestLoadView(std::make_shared<ViewToken>(pName, std::move(pBody)));
}

void Mediator::RequestLoadView(ViewTokenPtr pToken) {
    SendNotification(Notifications::VIEW_MANAGER_LOAD_VIEW, std::move(pToken));
}

PopupTokenPtr Mediator::RequestPopup(PopupName pName, PopupToken::OnResponse pOnResponse, Body pRequestBody) {
    auto token = std::make_shared<PopupToken>(pName, std::move(pOnResponse));
    // The body has to be in place before the token is sent. The caller gets back the same shared
    // token that the notification carries.
    token->RequestBody = std::move(pRequestBody);
    RequestPopup(token);
    return token;
}

void Mediator::RequestPopup(PopupTokenPtr pToken) {
    SendNotification(Notifications::POPUP_MANAGER_REQUEST_LOAD_POPUP, std::move(pToken));
}

void Mediator::TrackEvent(std::string_view pName) {
    // The text is copied, so the body does not depend on the caller's. This notification carries
    // either a string or an AnalyticsToken, and a listener has to expect both.
    SendNotification(Notifications::TRACK_EVENT, std::string(pName));
}

void Mediator::TrackEvent(AnalyticsToken pToken) {
    SendNotification(Notifications::TRACK_EVENT, std::move(pToken));
}

void Mediator::TrackTimedEventStart(std::string_view pName) {
    SendNotification(Notifications::TRACK_EVENT_TIMED_START, std::string(pName));
}

void Mediator::TrackTimedEventEnd(std::string_view pName) {
    SendNotification(Notifications::TRACK_EVENT_TIMED_END, std::string(pName));
}

void Mediator::TrackTimedEventEnd(AnalyticsToken pToken) {
    SendNotification(Notifications::TRACK_EVENT_TIMED_END, std::move(pToken));
}

void Mediator::PlayMusic(std::string_view pName, BundleType pBundle) {
    ApplicationProxy* application = GetApplicationProxy();
    // The playback parameters come from the application proxy, so no music starts before it is
    // registered, even with the hook set.
    if (application && *Hooks::s_PlayMusic)
        (*Hooks::s_PlayMusic)(AssetManager::Instance().GetAudioClip(pName, pBundle),
                              application->GetPlaybackParams(pName));
}

void Mediator::PlaySound(std::string_view pName, BundleType pBundle, int pVariants, float pVolume) {
    std::string name(pName);
    // The upper bound is excluded: 3 variants give the suffix 0, 1 or 2. With 1 or fewer the name
    // stays as it is.
    if (pVariants > 1)
        name += std::to_string(Random::Range(0, pVariants));
    if (*Hooks::s_PlaySound)
        (*Hooks::s_PlaySound)(AssetManager::Instance().GetAudioClip(name, pBundle), pVolume);
}

void Mediator::StopAllSound() {
    if (*Hooks::s_StopAllSound)
        (*Hooks::s_StopAllSound)();
}

void Mediator::RequestPlaySFX(int pIndex) {
    SendNotification(Notifications::PLAY_SFX, pIndex);
}

} // namespace Quillon::Kinetra
