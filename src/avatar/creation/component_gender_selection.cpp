/*
 * Dresses one candidate of the creation screen, makes it fidget at random intervals, and moves it
 * when the player chooses. The appearance given at the start is remembered, so that coming back
 * undoes the colours tried on since. The reactions share one motion scope, and starting a reaction
 * ends the one before it.
 */
#include "avatar/creation/component_gender_selection.h"

#include "avatar/figure/simple_face.h"
#include "data/defines.h"
#include "frame/assets/asset_manager.h"

namespace Quillon::Kinetra {
namespace {

// The entries of the skin and hair palettes that each starts with.
constexpr size_t GIRL_COLOURS = 2;
constexpr size_t BOY_COLOURS = 6;

constexpr int ANIM_ACCENTS = 5;
constexpr float SHORTEST_ACCENT_GAP = 5;
constexpr float LONGEST_ACCENT_GAP = 12;
/// Keeps the two from moving in step.
constexpr float SPEED_SPREAD = 0.1f;

constexpr float MOVE_DELAY = 0.5f;
constexpr float MOVE_SECONDS = 0.5f;
constexpr float SHRINK_SECONDS = 0.8f;
constexpr float SELECTED_SCALE = 1.2f;

} // namespace

void ComponentGenderSelection::InitializeAvatars(AvatarAppearance pAppearance, bool pKeepColours) {
    const bool girl = Gender() == "Girl";
    pAppearance.Gender = girl ? "Girl" : "Boy";
    if (!pKeepColours) {
        pAppearance.SkinTone = Defines::SkinColors[girl ? GIRL_COLOURS : BOY_COLOURS];
        pAppearance.HairColor = Defines::HairColors[girl ? GIRL_COLOURS : BOY_COLOURS];
    }
    _initialAppearance = pAppearance;
    _skinTone = pAppearance.SkinTone;
    _hairColor = pAppearance.HairColor;
    _avatar->SetAppearance(pAppearance);

    _animator = _avatar->GetAnimator();
    // Without an animator the colours and the moves still work, and no accent is scheduled, so the
    // timer below never meets a missing animator.
    if (!_animator)
        return;
    _animator->SetSpeed(1 + Random::Range(-SPEED_SPREAD, SPEED_SPREAD));
    _animator->Object().AddComponent<SimpleFace>();
    _animator->SetController(
        AnimatorController::Load(*AssetManager::Instance().GetAssetBundle(BundleType::Common), "CreationController"));
    ScheduleAccent();
}

void ComponentGenderSelection::ScheduleAccent() {
    // Dressing the avatar again would otherwise leave the earlier timer running, and two chains of
    // accents would overlap.
    _nextAccent.Kill();
    _nextAccent = Tweens().DelayedCall(Random::Range(SHORTEST_ACCENT_GAP, LONGEST_ACCENT_GAP), [this] {
        // The number is set before the trigger, so that the controller already has it when the
        // trigger fires.
        _animator->SetInteger("Accent", Random::Range(1, ANIM_ACCENTS + 1));
        _animator->SetTrigger("FireAccent");
        ScheduleAccent();
    });
}

void ComponentGenderSelection::SetSkinTone(Color pColour) {
    _skinTone = pColour;
    _avatar->SetSkinTone(pColour);
}

void ComponentGenderSelection::SetHairColor(Color pColour) {
    _hairColor = pColour;
    _avatar->SetHairColor(pColour);
}

void ComponentGenderSelection::Selected() {
    _confetti->Play();
    const TweenFactory tweens = React("Confirm");
    tweens.Scale(_carrier, SELECTED_SCALE, MOVE_SECONDS).Delay(MOVE_DELAY).Ease(Ease::Linear);
    // Waits half a second and moves for half a second, so the avatar arrives after one second,
    // ahead of the swatch panels, which wait 1.5.
    tweens.MoveTo(_carrier, _centreMarker, MOVE_SECONDS).Delay(MOVE_DELAY).Ease(Ease::Linear);
}

void ComponentGenderSelection::Rejection() {
    React("Confirm").MoveTo(_carrier, _skyMarker, MOVE_SECONDS).Delay(MOVE_DELAY).Ease(Ease::Linear).OnComplete([this] {
        _carrier->SetActive(false);
    });
}

void ComponentGenderSelection::Return() {
    // A rejected avatar was switched off at the end of its leap and has to be visible again before
    // it moves back.
    _carrier->SetActive(true);
    SetSkinTone(_initialAppearance.SkinTone);
    SetHairColor(_initialAppearance.HairColor);
    const TweenFactory tweens = React("Return");
    tweens.Scale(_carrier, 1, SHRINK_SECONDS).Delay(MOVE_DELAY).Ease(Ease::Linear);
    tweens.MoveTo(_carrier, nullptr, MOVE_SECONDS).Delay(MOVE_DELAY).Ease(Ease::Linear);
}

TweenFactory ComponentGenderSelection::React(std::string_view pTrigger) {
    if (_animator)
        _animator->SetTrigger(pTrigger);
    // Also drops a leap that is still under way, whose completion would otherwise switch the
    // avatar off after it was called back.
    _motion.Reset();
    return TweenFactory(_motion);
}

} // namespace Quillon::Kinetra
