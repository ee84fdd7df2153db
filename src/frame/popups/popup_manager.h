#pragma once

#include "frame/bus/relay_mediator.h"
#include "frame/popups/popup.h"
#include "frame/screen_pool.h"

#include <source_location>

namespace Quillon::Kinetra {

/// Stacks popups above the view. Only the blackout of the newest one dims the screen. Requests that are made during
/// the achievement notice wait until it has closed; then the last of them opens, after those, in order, whose
/// requester waits for an answer or that show a reward.
class PopupManager final : public Component {
public:
    using LoadOption = PopupToken::LoadOption;
    static constexpr std::string_view CLASS_COLOUR = "#3676ff";

    /// Oldest first.
    const std::vector<Handle<Popup>>& ActivePopups() const { return _popupsActive; }

private:
    void OnCreated() override;
    void OnUpdate(float pDeltaTime) override;

    void LoadHeldBackPopups();
    void LoadPopup(const PopupTokenPtr& pToken);
    void AttachPopup(const PopupTokenPtr& pToken, PopupBlackout& pBlackout);
    void ClosePopup(const Handle<Popup>& pPopup);
    /// From the top down, all but so many of the oldest.
    void ClosePopups(size_t pKeep);
    void RemovePopup(const PopupTokenPtr& pToken);
    Handle<Popup> Find(const PopupTokenPtr& pToken) const;
    SceneObject& ParentFor(const PopupToken& pToken) const;

    PopupBlackout& AttachBlackout(SceneObject& pParent);
    void ReleaseBlackout(PopupBlackout& pBlackout);
    void FadeInTopBlackout();
    void Trace(const PopupToken& pToken, std::source_location pCaller = std::source_location::current()) const;

    Property<bool> _debug{this, "debug"};
    std::shared_ptr<RelayMediator> _mediator;
    std::vector<PopupTokenPtr> _heldBack;
    std::vector<Handle<Popup>> _popupsActive;
    ScreenPool<Popup> _popupsPool{"UI/Popups/"};
    std::vector<Handle<PopupBlackout>> _blackoutsPool;
};

} // namespace Quillon::Kinetra
