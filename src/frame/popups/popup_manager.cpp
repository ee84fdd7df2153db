/*
 * Opens, stacks and closes popups on request. Each load request passes through _heldBack, which is
 * emptied at once unless a notice is showing; it then gets a blackout, waits out its delay and is
 * attached to a popup from the pool. _popupsActive lists the open popups from oldest to newest and
 * decides which blackout is dark. Closing has two steps: ClosePopup starts the way out, and
 * RemovePopup returns popup and blackout when the animation reports its end.
 */
#include "frame/popups/popup_manager.h"

#include "engine/core/clock.h"
#include "frame/popups/ftux_token.h"
#include "frame/rdebug.h"
#include "frame/top_bar.h"

#include <ranges>

namespace Quillon::Kinetra {

namespace {

constexpr float BLACKOUT_OPACITY = 0.85f;
constexpr float PRELOAD_SECONDS = 0.1f;
constexpr Vec2 OFF_SCREEN{-10000, 0};

bool IsPreload(const PopupToken& pToken) {
    return pToken.GetLoadOption() == PopupToken::LoadOption::PreloadOnly;
}

/// Whether a request that waits for the achievement notice may give way to a later one: not when its requester waits
/// for an answer or a tour's end, nor when it shows a reward.
bool MayGiveWay(const PopupToken& pToken) {
    // A tour keeps its callback in a field of its own, which ResponseCallback does not cover.
    const auto* tour = dynamic_cast<const PopupFTUX_Token*>(&pToken);
    return !pToken.ResponseCallback() && !(tour && tour->Callback) && pToken.GetPopupName() != PopupName::PopupLootBox;
}

} // namespace

void PopupManager::OnCreated() {
    using namespace Notifications;
    _mediator = std::make_shared<RelayMediator>("PopupManagerMediator", *this);
    _mediator->Listen<PopupToken>(POPUP_MANAGER_REQUEST_LOAD_POPUP, [this](auto pToken) {
        // Of the requests made during the notice, only the last opens after it, but for those that cannot give way.
        std::erase_if(_heldBack, [](const PopupTokenPtr& pHeld) { return MayGiveWay(*pHeld); });
        // Added after the sweep, so the new request always stays. If A may give way and B has a
        // response callback, a request C leaves B and C.
        _heldBack.push_back(pToken);
        if (!TopBar::Get().isNotificationActive)
            LoadHeldBackPopups();
    });
    _mediator->Listen<PopupToken>(POPUP_MANAGER_REQUEST_CLOSE_POPUP, [this](auto pToken) { ClosePopup(Find(pToken)); });
    _mediator->Listen(POPUP_MANAGER_REQUEST_CLOSE_POPUP_TOP, [this] {
        if (!_popupsActive.empty())
            ClosePopups(_popupsActive.size() - 1);
    });
    // Whatever its name suggests, the one that stays is the oldest.
    _mediator->Listen(POPUP_MANAGER_REQUEST_CLOSE_POPUPS_ALL_EXCEPT_TOP, [this] { ClosePopups(1); });
    _mediator->Listen(POPUP_MANAGER_REQUEST_CLOSE_POPUPS_ALL, [this] { ClosePopups(0); });
    _mediator->Listen<PopupToken>(POPUP_MANAGER_POPUP_ANIMATE_OUT_COMPLETE,
                                  [this](auto pToken) { RemovePopup(pToken); });
    Facade::RegisterMediator(_mediator);
    TopBar::Get().OnNotificationClosed.Add(*this, [this] { LoadHeldBackPopups(); });
}

// Catches what was requested between the notice's announcing its end and its clearing the flag.
void PopupManager::OnUpdate(float) {
    if (!TopBar::Get().isNotificationActive)
        LoadHeldBackPopups();
    // A popup under a parent of the requester's own goes when that parent does.
    if (std::erase(_popupsActive, Handle<Popup>()) > 0)
        FadeInTopBlackout();
}

void PopupManager::LoadHeldBackPopups() {
    // The list is emptied before the loop, so a request made during a load goes into a fresh list
    // and not into the one being walked.
    for (const auto& token : std::exchange(_heldBack, {}))
        LoadPopup(token);
}

void PopupManager::LoadPopup(const PopupTokenPtr& pToken) {
    Trace(*pToken);
    // The blackout is still clear, and already catches touches.
    const Handle<PopupBlackout> blackout = AttachBlackout(ParentFor(*pToken));
    // A preload must not block the screen, so its blackout is moved out of the way of touches.
    if (IsPreload(*pToken))
        blackout->Object().SetOffset(OFF_SCREEN);
    // The blackout is held by handle because its parent may be destroyed during the delay; the
    // request is then dropped.
    Tweens().DelayedCall(pToken->DelayBeforeInstantiation(), [this, pToken, blackout] {
        if (blackout)
            AttachPopup(pToken, *blackout);
    });
}

void PopupManager::AttachPopup(const PopupTokenPtr& pToken, PopupBlackout& pBlackout) {
    Trace(*pToken);
    // Others may have been attached to the same parent during the delay; this puts the blackout
    // above them.
    pBlackout.Object().SetAsLastSibling();
    Popup* popup = _popupsPool.Take(pToken->GetPopupName(), ParentFor(*pToken));
    if (!popup) {
        // Without a popup nothing would ever close this blackout, and it would go on catching
        // touches.
        RDebug::LogError("() - could not instantiate popup: " + EnumName(pToken->GetPopupName()), CLASS_COLOUR);
        ReleaseBlackout(pBlackout);
        return;
    }

    // Listed before ExitStasis, because a popup that closes itself on entry is looked up in this
    // list.
    _popupsActive.emplace_back(popup);
    popup->Object().SetOffset(IsPreload(*pToken) ? OFF_SCREEN : Vec2{});
    popup->ExitStasis(pToken, pBlackout);
    // It may have closed itself on entry.
    if (!popup->IsInUse())
        return;
    if (IsPreload(*pToken)) {
        popup->SetInteractionsEnabled(false);
        // Removed by token, so nothing happens if the popup has gone in the meantime.
        Tweens().DelayedCall(PRELOAD_SECONDS, [this, pToken] { RemovePopup(pToken); });
    } else if (!popup->IsClosing()) {
        FadeInTopBlackout();
        popup->Present();
    }
    SendNotification(Notifications::POPUP_MANAGER_ADDED, pToken);
}

void PopupManager::ClosePopup(const Handle<Popup>& pPopup) {
    // Find gives an empty handle for an unknown token, which ends here.
    if (!pPopup || !pPopup->IsInUse())
        return;
    Trace(*pPopup->Token());
    // The blackout is dealt with before Dismiss: with an immediate AnimateOut the popup is removed
    // inside that call, and its blackout is back in the pool.
    pPopup->Blackout()->Fade(0);
    pPopup->Blackout()->IsFadingOutForRemoval = true;
    pPopup->Dismiss();
    // The closing popup is now marked or gone, so the next one down gets the dark blackout.
    FadeInTopBlackout();
}

void PopupManager::ClosePopups(size_t pKeep) {
    // Works on a copy, since ClosePopup can shorten the active list at once. pKeep counts from the
    // oldest: with three open and 1 to keep, indexes 2 and 1 are closed.
    const auto popups = _popupsActive;
    for (size_t count = popups.size(); count > pKeep; --count)
        ClosePopup(popups[count - 1]);
}

void PopupManager::RemovePopup(const PopupTokenPtr& pToken) {
    const Handle<Popup> popup = Find(pToken);
    if (!popup)
        return;
    Trace(*pToken);
    // Must come while the popup still has its handle to the blackout, which EnterStasis clears.
    ReleaseBlackout(*popup->Blackout());
    std::erase(_popupsActive, popup);
    _popupsPool.Retire(*popup, pToken->GetLoadOption() != LoadOption::LoadAndShow);
    SendNotification(Notifications::POPUP_MANAGER_REMOVED, pToken);
    if (_popupsActive.empty())
        SendNotification(Notifications::POPUP_MANAGER_REMOVED_ALL);
}

Handle<Popup> PopupManager::Find(const PopupTokenPtr& pToken) const {
    // Matches the token object itself, not its contents, and tries the newest popup first.
    for (const auto& popup : _popupsActive | std::views::reverse)
        if (popup && popup->Token() == pToken)
            return popup;
    return {};
}

SceneObject& PopupManager::ParentFor(const PopupToken& pToken) const {
    return pToken.ParentRect ? *pToken.ParentRect : Object();
}

PopupBlackout& PopupManager::AttachBlackout(SceneObject& pParent) {
    if (_blackoutsPool.empty())
        return Templates::Instantiate<PopupBlackout>("UI/Popups/Blackout", pParent);
    PopupBlackout& blackout = *_blackoutsPool.back();
    _blackoutsPool.pop_back();
    blackout.Object().SetParent(&pParent);
    return blackout;
}

void PopupManager::ReleaseBlackout(PopupBlackout& pBlackout) {
    pBlackout.Reset();
    // Undoes a preload's move off screen, so that the next popup gets its blackout in place.
    pBlackout.Object().SetOffset({});
    // Detached, so that a pooled blackout does not go down with a requester's parent.
    pBlackout.Object().SetParent(nullptr);
    _blackoutsPool.emplace_back(pBlackout);
}

void PopupManager::FadeInTopBlackout() {
    // The first blackout that qualifies takes 0.85 and leaves 0 for those below, so the layers do
    // not add up. With A, B and C open and C closing, C is passed over, B fades to 0.85 and A to
    // 0.
    float opacity = BLACKOUT_OPACITY;
    for (const auto& popup : _popupsActive | std::views::reverse)
        if (popup && !popup->Blackout()->IsFadingOutForRemoval && !IsPreload(*popup->Token()))
            popup->Blackout()->Fade(std::exchange(opacity, 0.f));
}

void PopupManager::Trace(const PopupToken& pToken, std::source_location pCaller) const {
    if (_debug)
        RDebug::Log(fmt::format("({}) - load opt: {} - delay: {} --- current popup list: {} --- time: {}",
                                EnumName(pToken.GetPopupName()), EnumName(pToken.GetLoadOption()),
                                pToken.DelayBeforeInstantiation(), _popupsActive.size(),
                                Time::Now().toString().toStdString()),
                    CLASS_COLOUR, RDebug::GRAY, pCaller);
}

} // namespace Quillon::Kinetra
