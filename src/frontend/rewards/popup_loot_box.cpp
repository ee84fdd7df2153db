/*
 * Plays the unwrapping of a costume as a chain in which the end of each tween sequence starts the
 * next step. OnEnterUse drops the closed box, OnRevealEnd swaps in the exploding one, and
 * OnInteractEnd shows the prize and the button that closes the popup. TakeOutfitId has to run
 * before all that, since it settles the costume, the active player and whether the coach comes.
 * The mediator then reads the avatar's look and the team's colour from that player.
 */
#include "frontend/rewards/popup_loot_box.h"

#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "engine/io/preferences.h"
#include "frame/helpers/helpers.h"
#include "frontend/top_bar/persistent_hud.h"
#include "shared/costume_draw.h"

namespace Quillon::Kinetra {

namespace {

constexpr std::string_view TWEEN_ID_LOOTBOX_TWEENS = "TWEEN_ID_LOOTBOX_TWEENS";
constexpr float EMPTY_SECONDS = 1;
// Covers the drop and the rattle together: 1.75 - 0.7 leaves 1.05 seconds of rattling, so it must
// stay above DROP_SECONDS.
constexpr float REVEAL_SECONDS = 1.75f;
constexpr float INTERACT_SECONDS = 1;
constexpr float RAYS_FADE_SECONDS = 1.5f;
constexpr float RAYS_TURN_SECONDS = 30;

// The box drops in and rattles; then it swells until its lid flies off.
constexpr float DROP_HEIGHT = 1800;
constexpr float DROP_SECONDS = 0.7f;
constexpr Vec3 RATTLE_DEGREES{0, 0, 12};
constexpr Vec3 SWELL_SCALE{1.25f, 0.8f, 1};
constexpr float SWELL_SECONDS = 0.6f;
constexpr Vec2 LID_FLIGHT{260, 1500};
constexpr Vec3 LID_SPIN{0, 0, -70};

} // namespace

// Although const, it writes a preference and adds to the player's opened boxes, so it should run
// once for each box.
AvatarAppearance PopupLootBoxMediator::GetAppearance(int pOutfitId) const {
    UserProxy& user = *GetUserProxy();
    const std::string today = std::to_string(Time::Today().dayOfYear());
    // The stored day tells which day the list belongs to. The first box of another day empties the
    // list, which must happen before its own id is added.
    if (Preferences::GetString(Constants::PLAYERPREF_TODAYS_DATE_ANALYTICS) != today) {
        Preferences::SetString(Constants::PLAYERPREF_TODAYS_DATE_ANALYTICS, today);
        user.ClearLootboxesOpended();
    }
    user.AddLootBoxOpened(pOutfitId);

    AvatarAppearance appearance = user.GetUserAppearance();
    appearance.Outfit = Defines::Outfits.at(pOutfitId);
    return appearance;
}

Color PopupLootBoxMediator::GetTeamColour() const {
    const TeamDataPtr team = GetUserProxy()->Team();
    return Helpers::ColorHelper::HexToColor(team ? team->RoomPrimaryColorHex : "");
}

void PopupLootBox::OnEnterUse() {
    const TweenFactory tweens = Tweens();
    _checkMarkButton->SetActive(false);
    _explodingBox->SetActive(false);
    _prize->SetActive(false);
    _lightRays->SetAlpha(0);
    Wire(_checkMarkButton, "Close", [this] { Answer(); });

    const int outfitId = TakeOutfitId();
    _closedBox->SetActive(outfitId >= 0);
    // With nothing to unwrap, no box and no button appear, and the popup answers by itself after a
    // second.
    if (outfitId < 0) {
        tweens.DelayedCall(EMPTY_SECONDS, [this] { Answer(); });
        return;
    }
    const std::string& name = Defines::ScreenReader_Outfit_Callouts.at(outfitId);
    _costumeName->SetText(name);
    _avatarRenderer->SetAppearance(GetMediator().GetAppearance(outfitId));
    Mediator::PlaySound("LootBoxOpening");
    Mediator::PlaySound("LootBoxExplosion");
    // After the award that won it, which is still being said as the box comes.
    ScreenReader::Say(Text::Format(Constants::CALLOUT_COSTUME_UNLOCK, name), ScreenReader::Manner::Queue);

    _closedBox->SetOffset({0, DROP_HEIGHT});
    tweens.Sequence()
        .Append(tweens.Offset(_closedBox, Axis::Y, 0, DROP_SECONDS).Ease(Ease::OutBounce))
        .Append(tweens.ShakeRotation(_closedBox, RATTLE_DEGREES, REVEAL_SECONDS - DROP_SECONDS))
        .Id(TWEEN_ID_LOOTBOX_TWEENS)
        .OnComplete([this] { OnRevealEnd(); });
}

// A profile in the body means a draw, without the coach. Otherwise the body is read as an id, and
// NO_COSTUME stands in when it holds none.
int PopupLootBox::TakeOutfitId() {
    const UserDataPtr profile = Token()->RequestBody.AsShared<UserData>();
    _showCoach = !profile;
    if (!profile)
        return Token()->RequestBody.ValueOr(NO_COSTUME);
    UserProxy& user = *Mediator::GetUserProxy();
    // The proxy must hold this profile before the draw, because both the draw and the save go
    // through the proxy.
    user.SetUser(profile);
    const int outfitId = UnlockRandomCostume(user);
    if (outfitId != NO_COSTUME)
        user.Save();
    return outfitId;
}

void PopupLootBox::OnRevealEnd() {
    // What the swell leaves of the second: 1 - 0.6 = 0.4 seconds for the box to spring back while
    // the lid flies and spins.
    constexpr float BURST_SECONDS = INTERACT_SECONDS - SWELL_SECONDS;
    _closedBox->SetActive(false);
    _explodingBox->SetActive(true);
    const TweenFactory tweens = Tweens();
    tweens.Sequence()
        .Append(tweens.Scale(_explodingBox, SWELL_SCALE, SWELL_SECONDS).Ease(Ease::InOutSine))
        .AppendCallback([this] { _confetti->Play(); })
        .Append(tweens.Scale(_explodingBox, 1, BURST_SECONDS).Ease(Ease::OutElastic))
        .Join(tweens.Offset(_lid, LID_FLIGHT, BURST_SECONDS))
        .Join(tweens.Rotate(_lid, LID_SPIN, BURST_SECONDS))
        .Id(TWEEN_ID_LOOTBOX_TWEENS)
        .OnComplete([this] { OnInteractEnd(); });
}

void PopupLootBox::OnInteractEnd() {
    _puff->SetStartColor(GetMediator().GetTeamColour());
    _puff->StartParticles();
    _explodingBox->SetActive(false);
    _prize->SetActive(true);
    _avatarRenderer->PlayAnimation(Defines::AvatarAnimation::SpinJump, 0);
    Tweens().Fade(_lightRays, 1, RAYS_FADE_SECONDS).Id(TWEEN_ID_LOOTBOX_TWEENS);
    // A full turn at constant speed ends where it began, so the endless loop shows no jump.
    Tweens().Rotate(_lightRays, {0, 0, -360}, RAYS_TURN_SECONDS).Ease(Ease::Linear).Loops(Tween::FOREVER);
    if (auto* bar = Scene::FindComponent<PersistentHUD>(); bar && _showCoach) {
        bar->LendCoachTo(*this);
        SendNotification(Notifications::PERSISTENT_HUD_COACH_MOMENT, "Lootbox");
    }
    _checkMarkButton->SetActive(true);
    _checkMarkButton->Select();
}

void PopupLootBox::RequestClose() {
    SendResponse();
    Popup::RequestClose();
}

} // namespace Quillon::Kinetra
