/*
 * Runs the entrance screen of one game, from the token's ID to the request for the next view.
 * OnEnterUse finds the game, SetupView compares the player's unlocked level with the last one
 * shown to decide what is open and what to celebrate, and SetModeSelect picks which of two button
 * groups is visible. Presses end in StartGame, which goes to the tutorial or straight to the game.
 * The mediator's two flags mirror the state of the view so that the Back button knows where to
 * lead.
 */
#include "games/lobby/view_game_lobbies.h"

#include "data/user_proxy.h"
#include "engine/core/text.h"
#include "frame/widgets/accessibility.h"
#include "games/lobby/grow_in.h"
#include "services/audio/audio_manager.h"

namespace Quillon::Kinetra {

namespace {

constexpr float LOGO_DELAY = 0.5f;
constexpr float HEADER_DELAY = 0.75f;
constexpr float BUTTONS_DELAY = 1;
constexpr float BUTTON_SECONDS = 0.25f;
constexpr float BUTTON_STAGGER = 0.05f;
constexpr float UNLOCK_SOUND_DELAY = 0.8f;

} // namespace

ViewGameLobbiesMediator::ViewGameLobbiesMediator(View& pView) : ViewMediatorOf(pView) {
    OnHUDButton(HUDButton::Back, [this] {
        // A beginner has no mode choice to return to, so Back leaves for home from the practice
        // levels too. Otherwise the levels were opened from the mode choice, and Back shows that
        // again without a delay.
        if (ModeSelect || BeginnerMode)
            RequestLoadView(ViewName::ViewHome);
        else
            GetView().SetModeSelect(true, 0);
    });
}

void ViewGameLobbies::OnEnterUse() {
    // Tag stands in both for a token without an ID and for an ID that the table lacks, because
    // everything after this uses _game unchecked.
    _game = GameInfo::Find(Token()->Body.ValueOr(GameID::Tag));
    if (!_game)
        _game = GameInfo::Find(GameID::Tag);
    SetupView();
    GrowIn(Tweens(), _logo, LOGO_DELAY);
    GrowIn(Tweens(), _header, HEADER_DELAY);

    _tryModeButton->OnClick.Add(Use(), [this] { StartPractice(0); });
    Wire(_beginnerModeButton, "", [this] { SetModeSelect(false, 0); });
    _challengeModeButton->OnDifficultyClicked.Add(Use(), [this](int pLevel) {
        AnnouncePress("");
        ScreenReader::Say(Constants::CALLOUT_CHALLENGE);
        StartGame(pLevel);
    });
}

void ViewGameLobbies::OnLeaveUse() {
    // SetupView adds a new set of practice buttons at each entry, so the old ones must go or they
    // would pile up.
    _difficultySelect->DestroyChildren();
}

void ViewGameLobbies::SetupView() {
    _gameName = EnumName(_game->id);
    ShowHeader("");
    if (!AudioManager::BGM().IsPlaying(0))
        Mediator::PlayMusic("MainWithCrowdAmbient");

    const UserProxy& user = *Mediator::GetUserProxy();
    const int unlocked = user.GetGameLevel(_game->id);
    const int shown = user.GetShownLevel(_game->id);
    for (int level = 0; level < _game->practiceLevels; ++level)
        AddPracticeButton(level, unlocked, shown);

    // With three practice levels, an unlocked level of 0 to 2 means beginner, and 3 opens the
    // challenge. With no practice levels nobody is a beginner.
    const bool beginner = unlocked < _game->practiceLevels;
    GetMediator().BeginnerMode = beginner;
    _tryModeButton->SetActive(_game->practiceLevels == 0);
    _beginnerModeButton->SetActive(_game->practiceLevels > 0);
    _challengeModeButton->SetLocked(beginner);
    // Has to follow the loop above, since it animates the children that the group has at this
    // moment.
    SetModeSelect(!beginner, BUTTONS_DELAY);
    if (beginner) {
        ShowHeader("BEGINNER MODE");
    } else if (unlocked > shown) {
        ShowHeader("CHALLENGE MODE UNLOCKED!");
        _confetti->Play();
        Celebrate(*_challengeModeButton, "Endless", unlocked);
    }
}

void ViewGameLobbies::AddPracticeButton(int pLevel, int pUnlocked, int pShown) {
    auto& button = Templates::Instantiate<DifficultyButtonComponent>("UI/Parts/DifficultyButton", _difficultySelect);
    button.SetDifficultyLevel(pLevel);
    // Level 0 is open to everyone. With pUnlocked at 1, levels 0 and 1 are open and level 2 is
    // locked.
    button.SetLocked(pLevel > 0 && pUnlocked < pLevel);
    button.OnDifficultyClicked.Add(Use(), [this](int pChosen) { StartPractice(pChosen); });
    // Celebrates only a step of exactly one: unlocked 2 and shown 1 bursts the lock of level 2.
    // Celebrate then saves 2 as shown, so the next visit stays quiet.
    if (pLevel == pUnlocked && pUnlocked - pShown == 1) {
        Celebrate(button, "LevelUnlocked", pUnlocked);
        Tweens().DelayedCall(UNLOCK_SOUND_DELAY, [] { Mediator::PlaySound("LootBoxOpening"); });
    }
}

void ViewGameLobbies::Celebrate(DifficultyButtonComponent& pButton, std::string_view pCoachMoment, int pUnlocked) {
    pButton.UnlockSequence();
    Mediator::GetUserProxy()->SetShownLevel(_game->id, pUnlocked);
    Mediator::GetUserProxy()->Save();
    SendNotification(Notifications::PERSISTENT_HUD_COACH_MOMENT, pCoachMoment);
}

void ViewGameLobbies::ShowHeader(std::string_view pText) {
    _headerText = std::string(pText);
    _header->SetActive(!pText.empty());
}

void ViewGameLobbies::SetModeSelect(bool pModeSelect, float pDelay) {
    _modeSelect->SetActive(pModeSelect);
    _difficultySelect->SetActive(!pModeSelect);
    GetMediator().ModeSelect = pModeSelect;
    // Stops pops still running from an earlier switch. The loop then sets the scale of each button
    // in the visible group anew, so none stays half grown.
    TweenFactory::Kill(TWEEN_ID_LOBBYBUTTONS);
    for (SceneObject* button : (pModeSelect ? _modeSelect : _difficultySelect)->Children()) {
        if (AccessibilityHighlightControl::UsingKeyboard())
            button->SetLocalScale(1);
        else
            GrowIn(Tweens(), button, pDelay, BUTTON_SECONDS).Id(TWEEN_ID_LOBBYBUTTONS);
        // Practice buttons follow one another by 0.05 seconds, so the third starts 0.1 after the
        // first; the mode buttons pop up together.
        pDelay += pModeSelect ? 0 : BUTTON_STAGGER;
    }
}

void ViewGameLobbies::StartPractice(int pLevel) {
    AnnouncePress("");
    ScreenReader::Say(Text::Format(Constants::CALLOUT_PRACTICE, pLevel + 1));
    StartGame(pLevel);
}

void ViewGameLobbies::StartGame(int pDifficulty) {
    // Level 0 goes through the tutorial, and this path neither tracks the event nor stops the
    // music: the tutorial's Play stops it.
    if (pDifficulty <= 0)
        return Mediator::RequestLoadView(ViewName::ViewTutorial, _game->id);
    Mediator::TrackEvent(_game->playedEvent);
    Mediator::RequestLoadView(_game->view, pDifficulty);
    AudioManager::BGM().Stop(0);
}

} // namespace Quillon::Kinetra
