/*
 * Explains one game before it starts, with a film, instruction panels and a play button.
 * OnEnterUse fills the view from the catalog, then takes one of two paths: a timed entrance, or,
 * with a screen reader on, spoken instructions and focus on the button. Both end in Play, which
 * loads the game's view. The panels run by themselves, each flipping the coach's pose on its own
 * timer.
 */
#include "games/lobby/view_tutorial.h"

#include "frame/assets/asset_manager.h"
#include "games/frame/game_tokens.h"
#include "games/lobby/grow_in.h"
#include "services/audio/audio_manager.h"

namespace Quillon::Kinetra {

namespace {

constexpr Vec3 COACH_PUNCH{0.04f, 0.06f, 0.04f};
constexpr float COACH_PUNCH_SECONDS = 0.7f;
constexpr int COACH_PUNCH_VIBRATO = 2;
constexpr float COACH_SWAP_SECONDS = 1;

constexpr float SELECT_DELAY = 0.25f;
constexpr float GROW_SECONDS = 0.35f;
constexpr float VIDEO_AT = 0.25f;
constexpr float VIDEO_OVERSIZE = 1.25f;
constexpr float VIDEO_SETTLES_AT = 1;
constexpr float FIRST_PANEL_AT = 1.2f;
constexpr float PANEL_STAGGER = 0.6f;
constexpr float BUTTON_AT = 3.5f;

} // namespace

void ComponentTutorialPanel::OnEnabled() {
    // Each enabling starts again from the first pose. The timer belongs to _swapping, which
    // OnDisabled resets, so that a hidden panel does not go on flipping.
    _swapped = false;
    TweenFactory(_swapping).DelayedCall(_offset, [this] { Swap(); });
}

void ComponentTutorialPanel::Swap() {
    _swapped = !_swapped;
    Tweens().PunchScale(_coach, COACH_PUNCH, COACH_PUNCH_SECONDS, COACH_PUNCH_VIBRATO);
    // Each swap books the next one. With an offset of 0.5 the pose changes at 0.5, 1.5, 2.5
    // seconds and so on.
    TweenFactory(_swapping).DelayedCall(COACH_SWAP_SECONDS, [this] { Swap(); });
}

ViewTutorialMediator::ViewTutorialMediator(View& pView) : ViewMediatorOf(pView) {
    OnHUDButton(HUDButton::Back, [this] { NavigateToGameLobby(gameType); });
}

void ViewTutorial::OnEnterUse() {
    const GameInfo* game = GameInfo::Find(Token()->Body.ValueOr(GameID::Tag));
    if (!game)
        return;
    GetMediator().gameType = game->id;
    _gameName = EnumName(game->id);
    // The games that a screen reader starts have a single lane.
    _lanes = !ScreenReader::IsEnabled();
    _headerLabel->SetSpokenName(game->tutorialHeader);
    _instructionLabel->SetSpokenName(game->howToPlay);
    if (const AssetBundle* films = AssetManager::Instance().GetAssetBundle(BundleType::Tutorial))
        _videoPlayer->Prepare(*films, EnumName(game->id));
    // The lambda may keep the pointer after this method returns, because it points into the static
    // table.
    Wire(_button, "Play", [this, game] { Play(*game); });

    // The spoken path skips the entrance, so the film area, panels and button are not shrunk first
    // and the film starts at once.
    if (!ScreenReader::IsEnabled())
        return PlayEntrance();
    _videoPlayer->Play();
    ScreenReader::Say(game->otherRule.empty() ? std::string(game->howToPlay)
                                              : fmt::format("{}. {}", game->howToPlay, game->otherRule),
                      ScreenReader::Manner::Insist);
    Tweens().DelayedCall(SELECT_DELAY, [this] { ScreenReader::Focus(_button); });
}

void ViewTutorial::PlayEntrance() {
    _videoArea->SetLocalScale(0);
    // The film area grows to 1.25 from 0.25 to 0.6 seconds, then settles to 1 between 1 and 1.35.
    // The panels follow at 1.2, 1.8, 2.4 and so on, and the button at 3.5; a fourth panel would
    // start at 3, still before it.
    Tweens()
        .Sequence()
        .Insert(VIDEO_AT, Tweens().Scale(_videoArea, VIDEO_OVERSIZE, GROW_SECONDS).Ease(Ease::OutBack))
        .InsertCallback(VIDEO_AT, [this] { _videoPlayer->Play(); })
        .Insert(VIDEO_SETTLES_AT, Tweens().Scale(_videoArea, 1, GROW_SECONDS).Ease(Ease::OutBack));
    for (size_t index = 0; index < _instructions.size(); ++index)
        GrowIn(Tweens(), _instructions[index], FIRST_PANEL_AT + PANEL_STAGGER * static_cast<float>(index));
    GrowIn(Tweens(), _button, BUTTON_AT);
}

// With a screen reader there are no practice levels: the challenge itself is slower and simpler.
void ViewTutorial::Play(const GameInfo& pGame) {
    // The lobby leaves its music running on the way here, so it ends now.
    AudioManager::BGM().Stop(0);
    Mediator::RequestLoadView(pGame.view, ScreenReader::IsEnabled() ? Constants::CHALLENGE_DIFFICULTY : 0);
}

} // namespace Quillon::Kinetra
