/*
 * Runs the results screen as a chain of timed steps. SetupGameOverView decides between win and
 * loss and picks one of three outcomes, each of which leads to MoveToGameOver, where the first
 * panel gives way to the results. The progress bar and the skill meters follow, then GoodJob, then
 * Continue, which offers the Okay button. A temporary user skips the bar and the meters, and
 * without data or a user the screen goes straight to Continue.
 */
#include "games/results/view_game_over.h"

#include "data/defines.h"
#include "games/lobby/grow_in.h"

namespace Quillon::Kinetra {

namespace {

constexpr int PUNCH_VIBRATO = 2;
constexpr Vec3 PUNCH{0.04f, 0.06f, 0.04f};
constexpr float PUNCH_SECONDS = 1;
constexpr float PUNCH_STAGGER = 0.25f;
constexpr float HIGH_SCORE_SECONDS = 4;
constexpr Vec3 HIGH_SCORE_LOGO_PUNCH{0.02f, 0.06f, 0.02f};
constexpr float HIGH_SCORE_LOGO_SECONDS = 2;
constexpr Vec3 HIGH_SCORE_BAR_PUNCH{0.04f, 0.06f, 0.02f};

constexpr float PANEL_SECONDS = 0.5f;
constexpr float RESULTS_DELAY = 0.65f;
constexpr float FIRST_PUNCH_AT = 1;
constexpr float RESULTS_SOUND_AT = 0.75f;
constexpr float AWARD_AT = 2;
constexpr float BAR_SECONDS = 0.75f;
constexpr float GOOD_JOB_SECONDS = 2;
constexpr float OKAY_DELAY = 0.5f;
constexpr float CONFETTI_REST_SECONDS = 4;
constexpr std::string_view GREAT_JOB = "GREAT JOB!";

constexpr Defines::AvatarAnimation LOSING_ANIMATIONS[] = {
    Defines::AvatarAnimation::KickGround, Defines::AvatarAnimation::KnockedOver, Defines::AvatarAnimation::HandsToFace};

UserProxy& Player() {
    return *Mediator::GetUserProxy();
}

} // namespace

void GameOverCounterComponent::Show(std::string_view pTitle, int pValue) {
    SetActive(true);
    // Clears a tick left from before, so LevelComplete can set its ticks only after the bars have
    // been shown.
    SetChecked(false);
    _title->SetText(pTitle);
    _counter->SetText(std::to_string(pValue));
    _label->SetSpokenName(fmt::format("{} {}", pTitle, pValue));
}

ViewGameOverMediator::ViewGameOverMediator(View& pView) : ViewMediator(pView) {
    OnHUDButton(HUDButton::Back, [] { RequestLoadView(ViewName::ViewHome); });
}

void ViewGameOver::OnCreated() {
    for (const ObjectRef part : std::initializer_list<ObjectRef>{_progressBar, _gameOverPanel, _initialPanel,
                                                                 _okayButton, _upperBar, _lowerBar, _midBar})
        part->SetActive(false);
}

void ViewGameOver::OnEnterUse() {
    SendNotification(Notifications::POPUP_MANAGER_REQUEST_CLOSE_POPUPS_ALL);
    SendNotification(Notifications::PERSISTENT_HUD_COACH_HIDE);
    _avatarButton->OnClick.Add(Use(), [this] { PlayEasterEggConfetti(); });
    // Reads _gameId when the button is pressed, so it sees the value that SetupGameOverView stores
    // further on.
    Wire(_okayButton, "Okay", [this] { NavigateToGameLobby(_gameId); });
    const auto* data = Token()->Body.As<ViewGameOverData>();
    if (data && Player().GetUser())
        SetupGameOverView(*data);
    else
        Continue();
}

void ViewGameOver::SetupGameOverView(const ViewGameOverData& pData) {
    _gameId = pData.gameID;
    _scoreEarned = Player().ScoreAwarded();
    const GameInfo* game = GameInfo::Find(_gameId);
    if (game)
        _gameName = EnumName(_gameId);
    _initialPanel->SetActive(true);
    Mediator::PlayMusic("MainWithCrowdAmbient");
    ListenToProgressBar();

    // Has to come before NewHighScore, which overwrites the record that the score is compared with
    // here. It also needs _gameId and _scoreEarned to be set.
    const bool won = ShowScores(pData);
    if (!won)
        LevelLose();
    else if (pData.isChallengeMode)
        NewHighScore();
    else
        LevelComplete();
    // Each text is said as it shows; what the game said last is heard to its end first.
    ScreenReader::Say(_outcome.Get(), ScreenReader::Manner::Queue);
    SetupAvatar(won);
    // An id with no catalogue entry leaves game null, and the skills then earn 0.
    _skillFlow->Setup(game, _scoreEarned);
}

// Challenge mode and Catch show two bars, the mark to reach above the score earned, and decide the
// win by comparing them. Other games show the score alone and take the win from the data.
bool ViewGameOver::ShowScores(const ViewGameOverData& pData) {
    if (!pData.isChallengeMode && _gameId != GameID::Catch) {
        _midBar->Show("SCORE", _scoreEarned);
        return pData.isLevelComplete;
    }
    _lowerBar->Show("SCORE", _scoreEarned);
    if (pData.isChallengeMode) {
        const int highScore = Player().GetGameHighScore(_gameId);
        _upperBar->Show("HIGH SCORE", highScore);
        // A record has to be beaten, so 120 against 120 loses here, while the same 120 against a
        // target of 120 wins below.
        return _scoreEarned > highScore;
    }
    _upperBar->Show("TARGET SCORE", Player().ScoreTarget());
    return _scoreEarned >= Player().ScoreTarget();
}

void ViewGameOver::SetupAvatar(bool pWon) {
    _avatarRenderer->SetAppearance(Player().GetUserAppearance());
    AvatarAnimationController* controller = _avatarRenderer->AnimationController();
    if (!controller)
        return;
    controller->SetAvatarCustom(*_avatarRenderer, true);
    if (!pWon)
        return controller->ForceAnimation(Random::Pick(LOSING_ANIMATIONS), true);
    const auto& celebrations = Defines::AvatarCelebrations;
    const size_t chosen = Player().CurrentSelectedCelebration();
    // An index outside the table falls back to the first celebration.
    controller->SetAnimationsToPlay({celebrations[chosen < celebrations.size() ? chosen : 0]}, true);
    controller->PlayNextAnimation();
    PlayEasterEggConfetti();
}

void ViewGameOver::NewHighScore() {
    _outcome = "NEW HIGH SCORE!";
    Player().SetGameHighScore(_gameId, _scoreEarned);
    Player().Save();
    _lowerBar->SetChecked(false);
    Tweens().PunchScale(_gameLogo, HIGH_SCORE_LOGO_PUNCH, HIGH_SCORE_LOGO_SECONDS, PUNCH_VIBRATO).Ease(Ease::InOutQuad);
    Tweens()
        .PunchScale(_midBar, HIGH_SCORE_BAR_PUNCH, HIGH_SCORE_SECONDS, PUNCH_VIBRATO)
        .Ease(Ease::InOutQuad)
        .Delay(PUNCH_STAGGER);
    // Holds the first panel for 4 s, where the other two outcomes move on at once.
    Tweens().DelayedCall(HIGH_SCORE_SECONDS, [this] { MoveToGameOver(); });
}

void ViewGameOver::LevelComplete() {
    _outcome = "LEVEL COMPLETE!";
    Mediator::PlaySound("ConfettiBurst");
    // Only one of these bars has been shown, the lower for Catch and the middle for other games;
    // ticking both saves asking which.
    _lowerBar->SetChecked(true);
    _midBar->SetChecked(true);
    _confetti->Play();
    MoveToGameOver();
}

void ViewGameOver::LevelLose() {
    _outcome = "NICE TRY!";
    Mediator::PlaySound("GameLose");
    MoveToGameOver();
}

// Counted from this call, the first panel has shrunk at 0.5 s and RevealResults runs, the sound
// comes at 0.75 s, and the award or the closing words start at 2 s, whether or not the later
// punches have ended.
void ViewGameOver::MoveToGameOver() {
    Mediator::PlaySound("LevelCompleteDismiss");
    Tweens().Scale(_initialPanel, 0, PANEL_SECONDS).Ease(Ease::InBack).OnComplete([this] { RevealResults(); });
    Tweens().DelayedCall(RESULTS_SOUND_AT, [] { Mediator::PlaySound("GameOverResults"); });
    Tweens().DelayedCall(AWARD_AT, [this] { Player().IsTempUser() ? GoodJob() : AwardProgress(); });
}

void ViewGameOver::RevealResults() {
    _initialPanel->SetActive(false);
    _skillFlow->ShowHeader(_outcome.Get());
    _gameOverPanel->SetActive(true);
    std::vector<std::string> scores;
    // A bar with nothing to say is left out, so the joined text has no empty sentence in it.
    for (const auto* bar : {&_upperBar, &_lowerBar, &_midBar})
        if (std::string spoken = (*bar)->Spoken(); !spoken.empty())
            scores.push_back(std::move(spoken));
    ScreenReader::Say(fmt::format("{}", fmt::join(scores, ". ")), ScreenReader::Manner::Queue);
    GrowIn(Tweens(), _gameOverPanel, RESULTS_DELAY, PANEL_SECONDS);
    // The punches start 1 s, 1.25 s and 1.5 s after the reveal, so they run like a wave from the
    // logo to the lower bar.
    float at = FIRST_PUNCH_AT;
    for (const ObjectRef part : std::initializer_list<ObjectRef>{_gameLogo, _upperBar, _lowerBar}) {
        Tweens().PunchScale(part, PUNCH, PUNCH_SECONDS, PUNCH_VIBRATO).Ease(Ease::InOutQuad).Delay(at);
        at += PUNCH_STAGGER;
    }
}

// Sets up the handlers before AwardProgress starts the bar, since the bar's events carry the chain
// onward. The avatar button makes way for the coach while an item is awarded.
void ViewGameOver::ListenToProgressBar() {
    _progressBar->Initialize();
    _progressBar->EnableScreenReader(false);
    _progressBar->SetActive(false);
    _progressBar->OnItemBeingAwarded.AddOnce(Use(), [this] {
        _avatarButton->SetActive(false);
        SendNotification(Notifications::PERSISTENT_HUD_COACH_APPEAR);
    });
    _progressBar->OnAwardedItemComplete.AddOnce(Use(), [this] {
        _avatarButton->SetActive(true);
        SendNotification(Notifications::PERSISTENT_HUD_COACH_HIDE);
    });
    _progressBar->OnProgressComplete.AddOnce(Use(), [this] {
        // The meters wait until the bar has shrunk away, and their end leads to GoodJob.
        Tweens().Scale(_progressBar, 0, BAR_SECONDS).Ease(Ease::InBack).OnComplete([this] {
            _skillFlow->Play([this] { GoodJob(); });
        });
    });
}

void ViewGameOver::AwardProgress() {
    _progressBar->SetActive(true);
    // Points are awarded only once the bar has grown to full size, so that its progress can be
    // seen.
    GrowIn(Tweens(), _progressBar, 0, BAR_SECONDS).OnComplete([this] {
        _progressBar->AwardPoints(_scoreEarned, EnumName(_gameId));
    });
}

void ViewGameOver::GoodJob() {
    _skillFlow->ShowHeader(GREAT_JOB);
    ScreenReader::Say(GREAT_JOB, ScreenReader::Manner::Queue);
    Tweens().DelayedCall(GOOD_JOB_SECONDS, [this] { Continue(); });
}

void ViewGameOver::Continue() {
    _skillFlow->Hide();
    _okayButton->SetActive(true);
    GrowIn(Tweens(), _okayButton, OKAY_DELAY).OnComplete([this] {
        // Focus moves only for players who use keys or the screen reader, and only when the button
        // has finished growing.
        if (Selection::KeyboardMode() || ScreenReader::IsEnabled())
            _okayButton->Select();
    });
}

void ViewGameOver::PlayEasterEggConfetti() {
    // Lets one call through and then bars the rest for 4 s. A win plays this confetti by itself,
    // so pressing the avatar in the first 4 s after it does nothing.
    if (!std::exchange(_allowParticles, false))
        return;
    _easterEggConfetti->Play();
    Tweens().DelayedCall(CONFETTI_REST_SECONDS, [this] { _allowParticles = true; });
}

} // namespace Quillon::Kinetra
