#include "services/input/external_input_controller.h"

#include "frame/hooks.h"

#include <map>

namespace Quillon::Kinetra {

namespace {

const std::map<std::string_view, KeyCode> BRIDGE_KEY_NAMES = {
    {"SPACE", KeyCode::Space}, {"TAB", KeyCode::Tab},     {"ENTER", KeyCode::Return}, {"ESC", KeyCode::Escape},
    {"↑", KeyCode::UpArrow},   {"↓", KeyCode::DownArrow}, {"→", KeyCode::RightArrow}, {"←", KeyCode::LeftArrow},
};

} // namespace

Event<KeyCode>& ExternalInputController::OnExternalInputDidReceiveKey() {
    return *Hooks::s_OnExternalKey;
}

void ExternalInputController::OnCreated() {
    if (BecomeInstance())
        Input::OnKeyDown().Add(*this, [this](KeyCode pKey) { SendKeyCodeEvent(pKey); });
}

void ExternalInputController::DidReceiveKeystroke(std::string_view pKeystroke) {
    const auto known = BRIDGE_KEY_NAMES.find(pKeystroke);
    if (const auto key = known != BRIDGE_KEY_NAMES.end() ? known->second : EnumFromName<KeyCode>(pKeystroke))
        SendKeyCodeEvent(*key);
}

void ExternalInputController::SendKeyCodeEvent(KeyCode pKeyCode) {
    OnExternalInputDidReceiveKey()(pKeyCode);
}

} // namespace Quillon::Kinetra
