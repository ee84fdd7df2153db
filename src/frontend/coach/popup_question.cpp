/*
 * Runs one question from slide-in to slide-out. Entering use borrows the coach and the points bar
 * from the scene, picks a lesson at random and fills the buttons from it. A press then hides the
 * buttons, gives the response, awards points and slides the popup away, and the end of that slide
 * requests the close. Leaving use hands the bar back.
 */
#include "frontend/coach/popup_question.h"

#include "engine/core/text.h"
#include "engine/io/preferences.h"

namespace Quillon::Kinetra {

namespace {

constexpr std::string_view TWEEN_ID_QUESTIONTWEENS = "TWEEN_ID_QUESTIONTWEENS";
constexpr float SLIDE_IN_AT = 0.2f;
constexpr float SLIDE_IN_SECONDS = 0.75f;
constexpr float PROMPT_AT = 0.75f;
constexpr float RESPONSE_SECONDS = 3.5f;
constexpr float SLIDE_OUT_SECONDS = 0.3f;
constexpr float SHAKE = 0.1f;
constexpr float SHAKE_SECONDS = 1.5f;
constexpr int SHAKE_VIBRATO = 2;

} // namespace

void PopupQuestion::OnEnterUse() {
    _progressBar = Scene::FindComponent<ProgressBarControl>();
    _coachHUD = Scene::FindComponent<PersistentHUD>();
    // Nothing has been borrowed yet, so closing here leaves nothing to undo.
    if (!_progressBar || !_coachHUD) {
        RequestClose();
        return;
    }
    _coachHUD->LendCoachTo(*this);
    _coachHUD->CoachAnimate("Think");
    _progressBar->LendTo(&Object());
    _progressBar->EnableScreenReader(false);
    EstablishQuestion();

    _popUp->SetOffset({0, -Screen::CanvasSize().y});
    Tweens()
        .Offset(_popUp, Axis::Y, 0, SLIDE_IN_SECONDS)
        .Ease(Ease::OutBack)
        .Delay(SLIDE_IN_AT)
        .Id(TWEEN_ID_QUESTIONTWEENS)
        .OnComplete([this] {
            ShakeBubble();
            // The buttons are wired before the slide starts, so by its end, at 0.2 + 0.75 = 0.95
            // seconds, an answer may already have hidden the panel.
            if (_buttonPanel->ActiveSelf())
                _buttons.front()->Select();
        });
}

// However the popup closes, the bar must not go with it.
void PopupQuestion::OnLeaveUse() {
    if (!_progressBar || !_coachHUD)
        return;
    _progressBar->LendTo(nullptr);
    _progressBar->EnableScreenReader(true);
}

void PopupQuestion::EstablishQuestion() {
    // The lesson is copied in the statement that loads the list, because the list is gone when
    // that statement ends.
    _chosenLesson = Lesson(Random::Pick(LoadLessons()));
    Speak(_chosenLesson.Question, _chosenLesson.QuestionVO);
    Tweens()
        .DelayedCall(
            PROMPT_AT,
            [] { ScreenReader::Say("Select one of the three following options.", ScreenReader::Manner::Queue); })
        .Id(TWEEN_ID_QUESTIONTWEENS);

    for (int index = 0; index < std::ssize(_buttons); ++index) {
        const bool isUsed = index < std::ssize(_chosenLesson.Answers);
        _buttons[index]->SetActive(isUsed);
        if (isUsed)
            _buttons[index]->DefineButton(_chosenLesson.Answers[index].Icon, _chosenLesson.Answers[index].Element);
        Wire(_buttons[index], {}, [this, index] { OnAnswerSelected(index); });
    }
}

void PopupQuestion::OnAnswerSelected(int pIndex) {
    const Lesson::Answer& answer = _chosenLesson.Answers.at(pIndex);
    const bool isRight = pIndex == _chosenLesson.CorrectAnswer;
    // With the panel hidden there is no button left for a second press, so points are awarded
    // once.
    _buttonPanel->SetActive(false);
    _chosenIcon = answer.Icon;
    _wasRight = isRight;
    ScreenReader::Say(Text::Format(Constants::CALLOUT_QUESTION, answer.Element));
    // The question may still be being read out.
    Mediator::StopAllSound();
    Speak(answer.Response, answer.ResponseVO);
    ShakeBubble();
    _coachHUD->CoachAnimate(isRight ? "Right" : "Wrong");

    Preferences::SetString(Constants::PLAYERPREF_LOOTBOX_METHOD_EARNED, "Coach Questions");
    _progressBar->AwardPoints(isRight ? _correctAmount : _wrongAmount, "coachQuestion");
    // The response stays for 3.5 seconds and the slide takes 0.3, so the close is requested about
    // 3.8 seconds after the press.
    Tweens()
        .Offset(_popUp, Axis::Y, -Screen::CanvasSize().y, SLIDE_OUT_SECONDS)
        .Ease(Ease::InBack)
        .Delay(RESPONSE_SECONDS)
        .Id(TWEEN_ID_QUESTIONTWEENS)
        .OnComplete([this] { RequestClose(); });
}

void PopupQuestion::Speak(const std::string& pText, const std::string& pVoice) {
    _speechText->SetText(pText);
    // The reader and the voice clip exclude each other, so the same words are not heard twice at
    // once.
    if (ScreenReader::IsActive())
        ScreenReader::Say(pText, ScreenReader::Manner::Queue);
    else
        Mediator::PlaySound(pVoice);
}

void PopupQuestion::ShakeBubble() {
    // A punch cut short can leave the bubble at an in-between scale, so it is set back to 1 before
    // the next one starts.
    TweenFactory::Kill(*_speechBubble);
    _speechBubble->SetLocalScale(1);
    Tweens().PunchScale(_speechBubble, Vec3::All(SHAKE), SHAKE_SECONDS, SHAKE_VIBRATO).Id(*_speechBubble);
}

} // namespace Quillon::Kinetra
