#pragma once

#include "engine/input/input.h"
#include "services/sole_instance.h"

namespace Quillon::Kinetra {

/// Relays the keys of an external keyboard to whoever listens: those of the window, and those that a native bridge
/// reports by name. A second controller removes itself.
class ExternalInputController final : public SoleInstance<ExternalInputController> {
public:
    static Event<KeyCode>& OnExternalInputDidReceiveKey();

    /// A text that names no key is ignored.
    void DidReceiveKeystroke(std::string_view pKeystroke);
    void SendKeyCodeEvent(KeyCode pKeyCode);

private:
    void OnCreated() override;
};

} // namespace Quillon::Kinetra
