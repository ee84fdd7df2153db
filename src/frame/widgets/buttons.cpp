/*
 * Gives buttons an announced press and controls their arrow-key targets. A wired press passes
 * through AnnouncePress before its action runs. Both explicit navigation functions end in one
 * SetNavigation call that hands over all four directions together.
 */
#include "frame/widgets/buttons.h"

#include "engine/core/text.h"
#include "engine/input/screen_reader.h"
#include "frame/bus/mediator.h"
#include "frame/constants.h"

namespace Quillon::Kinetra {

void AnnouncePress(std::string_view pSpokenName, ScreenReader::Voice pVoice) {
    Mediator::PlaySound("ButtonClick");
    if (!pSpokenName.empty())
        ScreenReader::Say(Text::Format(Constants::CALLOUT_BUTTON_SELECT, pSpokenName), ScreenReader::Manner::Interrupt,
                          pVoice);
}

void WireButton(const Owner& pOwner, const Handle<Button>& pButton, std::string pSpokenName, Action pAction) {
    // The handler owns the name and the action, so neither has to outlive this call. The button
    // handle is used unchecked and must be set.
    pButton->OnClick.Set(pOwner, [name = std::move(pSpokenName), action = std::move(pAction)] {
        AnnouncePress(name);
        action();
    });
}

void SetAutomaticNavigation(const Handle<Selectable>& pControl) {
    if (pControl)
        pControl->SetNavigation({});
}

void SetExplicitNavigation(const Handle<Selectable>& pControl, const Handle<Selectable>& pUp,
                           const Handle<Selectable>& pDown, const Handle<Selectable>& pLeft,
                           const Handle<Selectable>& pRight) {
    if (pControl)
        pControl->SetNavigation({Navigation::Mode::Explicit, pUp, pDown, pLeft, pRight});
}

void AddExplicitNavigation(const Handle<Selectable>& pControl, const Handle<Selectable>& pUp,
                           const Handle<Selectable>& pDown, const Handle<Selectable>& pLeft,
                           const Handle<Selectable>& pRight) {
    if (!pControl)
        return;
    // Read first, because the call below replaces the whole navigation. With only pDown given, up,
    // left and right are handed back as they were, while the mode becomes Explicit whatever it
    // was.
    const Navigation old = pControl->GetNavigation();
    SetExplicitNavigation(pControl, pUp ? pUp : old.up, pDown ? pDown : old.down, pLeft ? pLeft : old.left,
                          pRight ? pRight : old.right);
}

} // namespace Quillon::Kinetra
