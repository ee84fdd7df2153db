#include "shared/component_user_selection.h"

#include "data/user_proxy.h"
#include "engine/core/text.h"
#include "engine/input/screen_reader.h"
#include "frame/constants.h"

namespace Quillon::Kinetra {

void ComponentUserSelection::OnCreated() {
    _selectionButton->OnClick.Add(*this, [this] { UserSelected(); });
}

void ComponentUserSelection::InitializeComponent(UserDataPtr pUserData, bool pSelect, std::string_view pCustomCallout) {
    _userData = std::move(pUserData);
    const UserData& user = *_userData;
    const int number = user.Index + 1;

    _vacant = user.Outfit.empty();
    if (!user.Outfit.empty())
        _avatar->InitializeAvatar(AppearanceOf(user), user.Index);
    _selectionButton->SetText(user.Nickname.empty() ? fmt::format("Player {}", number) : user.Nickname);

    const auto usual = user.HasSeenFtux ? Constants::CALLOUT_RETURNING_USER : Constants::CALLOUT_NEW_USER;
    _calloutText = pCustomCallout.empty() ? Text::Format(usual, number) : std::string(pCustomCallout);
    _selectionButton->SetSpokenName(_calloutText);
    // The callout gives only the slot's number; the name on the card tells a child which one is theirs.
    _selectionButton->SetSpokenDescription(user.Nickname);
    if (pSelect)
        _selectionButton->Select();
}

void ComponentUserSelection::UserSelected() {
    if (!_userData)
        return;
    ScreenReader::Say(Text::Format(Constants::CALLOUT_BUTTON_SELECT, _calloutText), ScreenReader::Manner::Interrupt,
                      ScreenReader::Voice::Passing);
    // A copy, since a listener may fill the slot anew.
    OnUserSelected(UserDataPtr(_userData));
}

} // namespace Quillon::Kinetra
