#pragma once

#include "engine/core/text.h"
#include "frame/views/view.h"

namespace Quillon::Kinetra {

/// One address. Any text is accepted: the mail program shows it before anything is sent.
class EmailEntryComponent final : public Component {
public:
    static constexpr const char* TEMPLATE = "UI/Parts/EmailEntry";

    std::string Email() const { return Text::Trim(_inputField->GetText()); }
    void SetAddMoreButtonEnabledState(bool pEnabled) { _addMoreButton->SetActive(pEnabled); }
    void Select() { _inputField->Select(); }

    Event<> AddMoreButtonPressed;

private:
    void OnCreated() override;

    Bound<InputField> _inputField{this, "inputField"};
    Bound<Button> _addMoreButton{this, "addMoreButton"};
};

/// Mails a group session's summary, which is the token's body.
class ViewEmailResults final : public View {
    void OnEnterUse() override;
    void AddEmailContainer();
    void OnSubmitButtonClicked();

    Bound<SceneObject> _emailEntryContainersParent{this, "emailEntries"};
    Bound<Label> _summaryText{this, "summaryText"};
    Bound<Label> _mailErrorText{this, "mailErrorText"};
    Bound<Button> _cancelButton{this, "cancelButton"};
    Bound<Button> _submitEmailButton{this, "submitEmailButton"};

    /// The newest first.
    std::vector<Handle<EmailEntryComponent>> _emailEntryContainers;
    std::string _emailBody;
};

} // namespace Quillon::Kinetra
