/*
 * Builds a costume from an outfit key, colours its materials and steers its animator.
 * SetAppearance stores the key, has Rebuild replace the model, and then paints team, skin and hair
 * on the new materials. Painting looks parts up by name and skips those a costume lacks. Movement
 * has two separate controls: the animator's own speed and its AnimationSpeed parameter, which a
 * tween can vary. The model and animator handles change with each rebuild, so pointers taken from
 * the getters must not be kept across one.
 */
#include "avatar/figure/avatar_renderer.h"

#include "avatar/figure/costumes.h"
#include "data/defines.h"
#include "engine/world/stage.h"
#include "frame/assets/asset_manager.h"
#include "frame/helpers/helpers.h"
#include "frame/rdebug.h"

namespace Quillon::Kinetra {
namespace {

constexpr std::string_view OUTFIT = "Outfit";
constexpr std::string_view FACE = "Face";
constexpr std::string_view SKIN = "Skin";
constexpr std::string_view HAIR = "Hair";
constexpr std::string_view ANIMATION_SPEED = "AnimationSpeed";
constexpr float SPEED_CHANGE_SECONDS = 1;

// The avatar's ID is part of the tween's ID, so pausing or killing one avatar's tween spares the
// others. Avatars that pass the same ID share that control.
TweenId SpeedTweenId(std::string_view pAvatarID) {
    return std::string(AvatarRenderer::TWEEN_ID_ANIMATE_AVATAR).append(pAvatarID);
}

Color Overridden(const std::map<std::string, Color>& pOverrides, const std::string& pOutfit, Color pColor) {
    const auto found = pOverrides.find(pOutfit);
    return found == pOverrides.end() ? pColor : found->second;
}

} // namespace

// A UI object gets a Stage and a child of its root as mount; a 3D object is its own mount. A Model
// already below the mount can be painted at once, but there is no animator until Rebuild.
void AvatarRenderer::OnCreated() {
    _mount = Object().IsUi() ? Object().GetOrAddComponent<Stage>().Root().CreateChild("Avatar") : Object();
    _costume = _mount->GetComponentInChildren<Model>();
}

void AvatarRenderer::SetAppearance(const AvatarAppearance& pAppearance) {
    // Outfit "Zombie" and gender "Boy" give "Zombie_Boy", the key for the costume, the skin
    // overrides and the logo exceptions. Rebuild must precede the setters below, which would
    // otherwise paint materials about to be destroyed.
    _outfit = pAppearance.Outfit + "_" + pAppearance.Gender;
    Rebuild();
    SetTeam(pAppearance.Team);
    SetSkinTone(pAppearance.SkinTone);
    SetHairColor(pAppearance.HairColor);
}

// Restores the model, the animator and face 0, but no colours or logo: after a direct call, set
// team, skin and hair again. If the costume is not found, the old one is already gone and the
// mount stays empty.
void AvatarRenderer::Rebuild() {
    if (_outfit.empty())
        return RDebug::LogError("The appearance has not been set.");
    for (SceneObject* child : _mount->Children())
        child->DestroyImmediate();
    const ModelAssetPtr asset = Costumes::Find(_outfit);
    if (!asset)
        return;

    SceneObject& costume = asset->Instantiate(_mount);
    costume.SetName("Costume");
    _costume = costume.GetComponent<Model>();
    const AssetBundle& bundle = *AssetManager::Instance().GetAssetBundle(AssetManager::Instance().DefaultBundleType());
    // Without the controller the costume is still shown, but has no animator, and calls that go
    // through HasAnimator log an error and do nothing.
    if (auto controller = AnimatorController::Load(bundle, "AvatarController")) {
        _animator = costume.AddComponent<Animator>();
        _animator->SetController(std::move(controller));
        _animatorEvents = costume.AddComponent<AvatarAnimatorEvents>();
    }
    SetExpression(0);
}

Material* AvatarRenderer::Part(std::string_view pName) const {
    return _costume ? _costume->GetMaterial(pName) : nullptr;
}

void AvatarRenderer::Paint(std::initializer_list<std::string_view> pParts, std::string_view pProperty,
                           Color pColor) const {
    for (const std::string_view name : pParts)
        if (Material* material = Part(name))
            material->SetColor(pProperty, pColor);
}

void AvatarRenderer::SetTeam(const TeamDataPtr& pTeam) {
    if (!pTeam)
        return RDebug::LogError("The team passed to the outfit is null.");
    // The outfits listed there keep whatever logo texture their material came with.
    if (!Defines::OutfitsWithoutLogo.contains(_outfit))
        SetLogo(pTeam->Abbreviation);
    // Only the outfit material may show a logo, so the flag is cleared on the other three parts.
    for (const std::string_view name : {SKIN, HAIR, FACE})
        if (Material* material = Part(name))
            material->SetFloat("_UseLogoTexture", 0);
    Paint({HAIR, OUTFIT, FACE, SKIN}, "_TeamColor1", Helpers::ColorHelper::HexToColor(pTeam->AvatarPrimaryColorHex));
    Paint({HAIR, OUTFIT, FACE, SKIN}, "_TeamColor2", Helpers::ColorHelper::HexToColor(pTeam->AvatarSecondaryColorHex));
}

void AvatarRenderer::SetLogo(const std::string& pAbbreviation) const {
    Material* outfit = Part(OUTFIT);
    if (!outfit)
        return;
    // Lettering wins if both flags are set: "ABC" becomes the sprite "TextABC", otherwise
    // "LargeABC". With neither flag, or no abbreviation, an empty Sprite is assigned, so no
    // earlier team's logo stays.
    const bool lettering = outfit->GetFloat("_UseAltLogoTexture") == 1;
    const bool shown = !pAbbreviation.empty() && (lettering || outfit->GetFloat("_UseLogoTexture") == 1);
    const std::string name = (lettering ? "Text" : "Large") + pAbbreviation;
    outfit->SetTexture("_LogoTex", shown ? AssetManager::Instance().GetSprite(name) : Sprite());
}

void AvatarRenderer::SetExpression(int pCell) {
    Costumes::ShowExpression(Part(FACE), pCell);
}

void AvatarRenderer::SetSkinTone(Color pColor) {
    // Face and body have separate override tables, so an outfit can replace the skin colour on one
    // and not the other. Hair takes the player's colour as given.
    Paint({FACE}, "_SkinTone", Overridden(Defines::OutfitFaceSkinOverrides, _outfit, pColor));
    Paint({SKIN, OUTFIT}, "_SkinTone", Overridden(Defines::OutfitBodySkinOverrides, _outfit, pColor));
    Paint({HAIR}, "_SkinTone", pColor);
}

void AvatarRenderer::SetHairColor(Color pColor) {
    Paint({HAIR, OUTFIT, FACE, SKIN}, "_HairColor", pColor);
}

bool AvatarRenderer::HasAnimator(std::string_view pPurpose) const {
    if (!_animator)
        RDebug::LogErrorFormat("Can not {0} as the animator is null. This gets assigned during the 'Rebuild'.",
                               pPurpose);
    return static_cast<bool>(_animator);
}

// Sets both speed controls together, so neither is left at 0 when the figure starts again. Callers
// check first that there is an animator.
void AvatarRenderer::SetRunning(bool pRunning) {
    _animator->SetFloat(ANIMATION_SPEED, pRunning ? 1 : 0);
    _animator->SetSpeed(pRunning ? 1 : 0);
}

void AvatarRenderer::PlayAnimation(Defines::AvatarAnimation pAnimation, int pExpression) {
    if (!HasAnimator("play animation"))
        return;
    // Only a workout pose stops the animator itself, and it must not freeze what follows it.
    if (_animator->Speed() == 0)
        SetRunning(true);
    // The controller receives the enum's number and picks the clip from it, so the enum's values
    // must stay in step with the controller.
    _animator->SetInteger("AnimState", static_cast<int>(pAnimation));
    SetExpression(pExpression);
}

void AvatarRenderer::SetIdle() {
    if (_animator) {
        SetRunning(true);
        _animator->Play("Idle");
    }
    SetExpression(0);
}

// One state, "Poses", holds all of these poses, and the time selects the one to show.
void AvatarRenderer::SetPose(float pTime, int pExpression) {
    SetCelebrationPose("Poses", pTime, pExpression);
}

void AvatarRenderer::SetWorkoutPose(Defines::AvatarAnimation pAnimation, float pTime, int pExpression) {
    if (!HasAnimator("set workout pose"))
        return;
    SetRunning(false);
    _animator->Play(EnumName(pAnimation), pTime);
    SetExpression(pExpression);
}

// Leaves the animator's speed alone, unlike SetWorkoutPose. A caller that wants a still picture
// disables the animator itself, as AvatarObject3D does.
void AvatarRenderer::SetCelebrationPose(std::string_view pStateName, float pTime, int pExpression) {
    if (!HasAnimator("set pose"))
        return;
    _animator->Play(pStateName, pTime);
    SetExpression(pExpression);
}

void AvatarRenderer::SetAnimationSpeed(float pStartSpeed, float pEndSpeed, bool pLoop, std::string_view pAvatarID) {
    if (!HasAnimator("play animation"))
        return;
    // Two tweens with this ID would both write the parameter, so the old one goes first. With (0,
    // 1, true) the value climbs for a second, falls for a second, and repeats. PlayAnimation does
    // not reset a 0 left here, as it checks only the animator's own speed; SetIdle does.
    KillAnimation(pAvatarID);
    const auto setSpeed = [animator = _animator](float pSpeed) { animator->SetFloat(ANIMATION_SPEED, pSpeed); };
    setSpeed(pStartSpeed);
    _animator->Tweens()
        .Value(pStartSpeed, pEndSpeed, SPEED_CHANGE_SECONDS, setSpeed)
        .Ease(Ease::Linear)
        .Loops(pLoop ? Tween::FOREVER : 1, LoopType::Yoyo)
        .Id(SpeedTweenId(pAvatarID));
}

// Stops the speed tween as well as the animator, so UnpauseAnimation carries on from the speed
// reached.
void AvatarRenderer::PauseAnimation(std::string_view pAvatarID) {
    TweenFactory::Pause(SpeedTweenId(pAvatarID));
    if (_animator)
        _animator->SetEnabled(false);
}

void AvatarRenderer::UnpauseAnimation(std::string_view pAvatarID) {
    TweenFactory::Play(SpeedTweenId(pAvatarID));
    if (_animator)
        _animator->SetEnabled(true);
}

void AvatarRenderer::KillAnimation(std::string_view pAvatarID) {
    TweenFactory::Kill(SpeedTweenId(pAvatarID));
}

std::array<Material*, 3> AvatarRenderer::GetAvatarMaterials() const {
    return {Part(OUTFIT), Part(HAIR), Part(SKIN)};
}

// The controller is added on the first request and sits on the costume, so it is lost at the next
// rebuild.
AvatarAnimationController* AvatarRenderer::AnimationController() const {
    return _costume ? &_costume->Object().GetOrAddComponent<AvatarAnimationController>() : nullptr;
}

} // namespace Quillon::Kinetra
