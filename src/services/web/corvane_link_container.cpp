/*
 * Puts one link on a button and opens its page only for a player who counts as of age. A press by
 * anyone else brings up the birthday popup, whose callback checks the player again and ends in
 * either the page or the refusal popup. The row keeps no answer of its own, so every press starts
 * from the player's data.
 */
#include "services/web/corvane_link_container.h"

#include "data/user_proxy.h"
#include "engine/scene/scene.h"
#include "frame/bus/mediator.h"
#include "services/web/age_gate_tokens.h"
#include "services/web/web_view_handler.h"

namespace Quillon::Kinetra {

namespace {

constexpr float GROW_SECONDS = 0.15f;
constexpr float SHRINK_SECONDS = 0.1f;

// With no player at hand the answer is no, so the press leads to the birthday popup.
bool IsOfAge() {
    const UserProxy* user = Mediator::GetUserProxy();
    return user && user->IsOfAge();
}

} // namespace

CorvaneLinkContainer& CorvaneLinkContainer::Create(const ObjectRef& pParent, Defines::CorvaneLinkData pData) {
    auto& row = Templates::Instantiate<CorvaneLinkContainer>("UI/Web/LinkRow", pParent);
    row.SetLinkData(std::move(pData));
    return row;
}

void CorvaneLinkContainer::OnCreated() {
    _linkButton->OnClick.Add(*this, [this] { OnLinkClicked(); });
    Object().SetLocalScale(0);
}

void CorvaneLinkContainer::SetLinkData(Defines::CorvaneLinkData pData) {
    _data = std::move(pData);
    _linkButton->SetText(_data.text);
}

void CorvaneLinkContainer::AnimateIn(float pDelay) {
    // Growing and shrinking drive the same scale, so the tween before must stop or the two would
    // fight over it.
    _scaling.Kill();
    _scaling = Tweens().Scale(*this, 1.f, GROW_SECONDS).Ease(Ease::OutBack).Delay(pDelay);
}

void CorvaneLinkContainer::AnimateOut(float pDelay) {
    _scaling.Kill();
    _scaling = Tweens().Scale(*this, 0.f, SHRINK_SECONDS).Ease(Ease::InBack).Delay(pDelay);
}

void CorvaneLinkContainer::OnLinkClicked() {
    if (IsOfAge())
        return OpenLink();
    const auto gate = std::make_shared<PopupAgeGate_Token>();
    gate->HeaderCopy = "ASK YOUR PARENT TO ENTER THEIR BIRTHDAY?";
    gate->BodyCopy = "This section has links to the Corvane website requiring an adult's permission";
    // The bool is ignored because the answer is already on the player by now. The row may be gone
    // before the popup answers, hence WhileAlive around a callback that holds this.
    gate->Callback = WhileAlive(*this, [this](bool) { OpenLinkAfterAgeGate(); });
    Mediator::RequestPopup(gate);
}

void CorvaneLinkContainer::OpenLinkAfterAgeGate() {
    if (IsOfAge())
        OpenLink();
    else
        Mediator::RequestPopup(std::make_shared<PopupAgeGateDenied_Token>());
}

void CorvaneLinkContainer::OpenLink() {
    Mediator::TrackEvent(AnalyticsToken(Analytics::CORVANE_RESOUCES_LINK_TAPPED, {{"link_name", _data.url}}));
    WebViewHandler::Instance()->OpenURL(_data.url);
    OnPageOpened();
}

} // namespace Quillon::Kinetra
