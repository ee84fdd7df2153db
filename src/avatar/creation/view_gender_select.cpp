/*
 * Leads the player through two stages, first the girl or the boy and then the colours of skin and
 * hair, and stores the result in the user's profile. The view passes the choices to its mediator,
 * which keeps the stage, decides when Confirm may appear, and saves. Back undoes the colour stage
 * first and leaves the screen only from the gender stage. With a screen reader on, Confirm waits
 * until both colours have been picked; otherwise it comes with the choice of gender.
 */
#include "avatar/creation/view_gender_select.h"

#include "data/user_proxy.h"
#include "engine/core/text.h"

namespace Quillon::Kinetra {
namespace {

/// The panels wait until the chosen avatar has reached the middle.
constexpr float SWATCH_DELAY = 1.5f;

void HideTopBarButtons(HUDButtons pButtons) {
    SendNotification(Notifications::PERSISTENT_HUD_HIDE_ELEMENTS, std::move(pButtons));
}

} // namespace

ViewGenderSelectMediator::ViewGenderSelectMediator(View& pView) : ViewMediatorOf(pView), _userProxy(*GetUserProxy()) {
    OnHUDButton(HUDButton::Back, [this] { OnBack(); });
    OnHUDButton(HUDButton::Confirm, [this] { OnConfirm(); });
    Listen(Notifications::VIEW_MANAGER_VIEW_READY, [this] { GetView().AnimateIn(); });
}

bool ViewGenderSelectMediator::GetHasSeenAvatarFtux() const {
    return _userProxy.HasSeenAvatarFtux();
}

AvatarAppearance ViewGenderSelectMediator::GetUserAppearance() const {
    return _userProxy.GetUserAppearance();
}

void ViewGenderSelectMediator::ChangeGender(std::string pGender) {
    // Back stays hidden while the avatars move; the view shows it again once the hair panel has
    // opened.
    HideTopBarButtons({HUDButton::Back});
    _selectedGender = std::move(pGender);
    _stage = Stage::Colours;
    // With the screen reader, Confirm would take the focus before the colours have been heard.
    if (!ScreenReader::IsEnabled())
        UpdateGenderAndContinue();
}

void ViewGenderSelectMediator::NoteSkinChosen() {
    _skinChosen = true;
    CheckForSkinAndHairSelected();
}

void ViewGenderSelectMediator::NoteHairChosen() {
    _hairChosen = true;
    CheckForSkinAndHairSelected();
}

void ViewGenderSelectMediator::CheckForSkinAndHairSelected() {
    // Picks that arrive before the stage has changed are noted but do not lead on. Once Confirm is
    // shown, further picks change the avatar's colours without saving the gender again.
    if (_stage == Stage::Colours && !_confirmShown && _skinChosen && _hairChosen)
        UpdateGenderAndContinue();
}

void ViewGenderSelectMediator::UpdateGenderAndContinue() {
    _confirmShown = true;
    ShowConfirm();
    _userProxy.SetGender(_selectedGender);
    _userProxy.Save();
}

void ViewGenderSelectMediator::ShowHeader(std::string_view pText) {
    SendNotification(Notifications::PERSISTENT_HUD_CHANGE_HEADER, pText);
    SendNotification(Notifications::PERSISTENT_HUD_SELECT_ELEMENT, HUDButton::Header);
}

void ViewGenderSelectMediator::ShowConfirm() {
    SendNotification(Notifications::PERSISTENT_HUD_SHOW_ELEMENTS, HUDButtons{HUDButton::Confirm});
    SendNotification(Notifications::PERSISTENT_HUD_SELECT_ELEMENT, HUDButton::Confirm);
}

void ViewGenderSelectMediator::ShowBack() {
    SendNotification(Notifications::PERSISTENT_HUD_SHOW_ELEMENTS, HUDButtons{HUDButton::Back});
}

void ViewGenderSelectMediator::OnBack() {
    if (_stage == Stage::Gender)
        return LeaveFor(ViewName::ViewTeamSelect);

    _stage = Stage::Gender;
    // Cleared so that the next pass through the colours asks for both picks anew.
    _confirmShown = _skinChosen = _hairChosen = false;
    HideTopBarButtons({HUDButton::Confirm, HUDButton::Back});
    GetView().ReturnToGender();
}

void ViewGenderSelectMediator::OnConfirm() {
    const auto& avatar = GetView().SelectedGender();
    // No avatar is selected once the view has gone back to the gender, so a late Confirm saves
    // nothing.
    if (!avatar)
        return;
    // The colours that the avatar shows, whether or not a swatch gave them.
    _userProxy.SetSkinTone(avatar->GetSkinTone().ToHex());
    _userProxy.SetHairColor(avatar->GetHairTone().ToHex());
    // Only a player without an outfit gets the default one; an outfit chosen earlier stays.
    if (_userProxy.Outfit().empty())
        _userProxy.SetOutfit("Kinetra");
    // From now on this screen opens with the player's own colours in place of each candidate's
    // starting ones.
    _userProxy.SetHasSeenAvatarFtux(true);
    _userProxy.Save();
    LeaveFor(ViewName::ViewHome);
}

void ViewGenderSelectMediator::LeaveFor(ViewName pOtherwise) {
    // A token without an origin counts as NONE. Confirm thus leads to ViewHome for a new player,
    // but to ViewAvatarRoom for one who came from there.
    const ViewName origin = GetView().Token()->Body.ValueOr(ViewName::NONE);
    RequestLoadView(origin == ViewName::ViewAvatarRoom ? origin : pOtherwise);
}

void ViewGenderSelect::OnEnterUse() {
    for (const auto& avatar : _genders)
        avatar->SelectionButton()->OnClick.Add(Use(), [this, avatar] { OnGenderSelected(*avatar); });

    _skinPanel->Setup(Defines::SkinColors);
    _skinPanel->OnPicked.Add(Use(), [this](Color pColour) {
        // Moves the selection on to the other panel, so that a player without a pointer is led
        // from skin to hair, and from hair to skin in the handler below.
        _hairPanel->SelectFirstAvailable();
        _selectedGender->SetSkinTone(pColour);
        GetMediator().NoteSkinChosen();
    });
    _hairPanel->Setup(Defines::HairColors);
    _hairPanel->OnPicked.Add(Use(), [this](Color pColour) {
        _skinPanel->SelectFirstAvailable();
        _selectedGender->SetHairColor(pColour);
        GetMediator().NoteHairChosen();
    });
    ToggleGenderSelectMode(true, false);
}

void ViewGenderSelect::OnAnimateInComplete() {
    // Both candidates start from the same stored appearance, and each puts its own gender in.
    for (const auto& avatar : _genders)
        avatar->InitializeAvatars(GetMediator().GetUserAppearance(), GetMediator().GetHasSeenAvatarFtux());
    View::OnAnimateInComplete();
}

void ViewGenderSelect::ToggleGenderSelectMode(bool pGenderMode, bool pSpeak) {
    // As the top bar spells it when the screen comes.
    const std::string_view text = pGenderMode ? "SELECT A FAN" : "Customize your Fan";
    if (pSpeak)
        ScreenReader::Say(text, ScreenReader::Manner::Insist);
    GetMediator().ShowHeader(text);
    // The candidates cannot be pressed during the colour stage, so changing the gender then takes
    // Back first.
    for (const auto& avatar : _genders)
        avatar->SelectionButton()->SetInteractable(pGenderMode);
    if (pGenderMode)
        _genders.front()->SelectionButton()->Select();
}

void ViewGenderSelect::OnGenderSelected(ComponentGenderSelection& pAvatar) {
    // Set before anything else, because the swatch handlers colour this avatar and the loop below
    // compares against it.
    _selectedGender = pAvatar;
    ToggleGenderSelectMode(false, true);
    Mediator::PlaySound("Jump");
    for (const auto& avatar : _genders)
        avatar == _selectedGender ? avatar->Selected() : avatar->Rejection();

    _skinPanel->Open(SWATCH_DELAY);
    // Both panels open after the same delay, and the end of the hair panel's opening brings the
    // buttons back.
    _hairPanel->Open(SWATCH_DELAY).OnComplete([this] {
        if (!ScreenReader::IsEnabled())
            GetMediator().ShowConfirm();
        GetMediator().ShowBack();
    });
    if (!ScreenReader::IsEnabled()) {
        // Marks the colours that the avatar already wears. With a screen reader the swatches are
        // left unpicked, so that the player's own picks are what bring Confirm.
        _skinPanel->Pick(pAvatar.GetSkinTone());
        _hairPanel->Pick(pAvatar.GetHairTone());
    }
    ScreenReader::Say(Text::Format(Constants::CALLOUT_BUTTON_SELECT, pAvatar.Gender()), ScreenReader::Manner::Interrupt,
                      ScreenReader::Voice::Passing);
    GetMediator().ChangeGender(pAvatar.Gender());
}

void ViewGenderSelect::ReturnToGender() {
    // Cleared first, so that from here on no avatar counts as chosen.
    _selectedGender = nullptr;
    for (const auto& avatar : _genders) {
        Mediator::PlaySound("Jump");
        avatar->Return();
    }
    _skinPanel->Close();
    // The mediator hid Back before calling this, and it returns only when the panel has closed, so
    // a second press cannot cut into the way back.
    _hairPanel->Close().OnComplete([this] { GetMediator().ShowBack(); });
    ToggleGenderSelectMode(true, true);
}

} // namespace Quillon::Kinetra
