#pragma once

#include "avatar/creation/component_gender_selection.h"
#include "avatar/widgets/swatches.h"
#include "frame/views/view.h"

namespace Quillon::Kinetra {

class ViewGenderSelect;

class ViewGenderSelectMediator final : public ViewMediatorOf<ViewGenderSelect> {
public:
    explicit ViewGenderSelectMediator(View& pView);

    bool GetHasSeenAvatarFtux() const;
    AvatarAppearance GetUserAppearance() const;

    /// Goes on from the gender to the colours.
    void ChangeGender(std::string pGender);
    void NoteSkinChosen();
    void NoteHairChosen();

    static void ShowHeader(std::string_view pText);
    static void ShowConfirm();
    static void ShowBack();

private:
    enum class Stage { Gender, Colours };

    void OnBack();
    void OnConfirm();
    void CheckForSkinAndHairSelected();
    void UpdateGenderAndContinue();
    /// Back to the avatar room if the player came from there.
    void LeaveFor(ViewName pOtherwise);

    UserProxy& _userProxy;
    Stage _stage = Stage::Gender;
    std::string _selectedGender;
    bool _confirmShown = false;
    bool _skinChosen = false;
    bool _hairChosen = false;
};

/// Where a new player makes a fan: a girl or a boy, then skin and hair colours.
class ViewGenderSelect final : public ViewOf<ViewGenderSelectMediator> {
public:
    /// None while the gender is being chosen.
    const Handle<ComponentGenderSelection>& SelectedGender() const { return _selectedGender; }
    void ReturnToGender();

private:
    void OnEnterUse() override;
    void OnAnimateInComplete() override;
    void ToggleGenderSelectMode(bool pGenderMode, bool pSpeak);
    void OnGenderSelected(ComponentGenderSelection& pAvatar);

    BoundList<ComponentGenderSelection> _genders{this, "candidate"};
    Bound<SwatchPanel> _skinPanel{this, "skinPanel"};
    Bound<SwatchPanel> _hairPanel{this, "hairPanel"};
    Handle<ComponentGenderSelection> _selectedGender;
};

} // namespace Quillon::Kinetra
