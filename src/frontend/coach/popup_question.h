/*
 * Declares a popup whose texts, icons and amounts are bound to named parts, while the lesson and
 * the two borrowed scene components are plain state set on entering use. A button's index is also
 * the index of its answer in the lesson.
 */
#pragma once

#include "frame/popups/popup.h"
#include "frontend/coach/lessons.h"
#include "frontend/top_bar/persistent_hud.h"
#include "shared/progress_bar_control.h"

namespace Quillon::Kinetra {

/// A pictured answer.
class QuestionButton final : public Button {
public:
    void DefineButton(const Sprite& pSprite, std::string_view pLabel) {
        _visual = pSprite;
        SetText(pLabel);
    }

private:
    Property<std::string> _visual{this, "sprite"};
};

/// The coach asks a health question, and pays for any answer through the bar that is on screen.
class PopupQuestion final : public Popup {
    void OnEnterUse() override;
    void OnLeaveUse() override;

    void EstablishQuestion();
    void OnAnswerSelected(int pIndex);
    void Speak(const std::string& pText, const std::string& pVoice);
    void ShakeBubble();

    Bound<SceneObject> _popUp{this, "popUp"};
    Bound<SceneObject> _speechBubble{this, "speechBubble"};
    Bound<Label> _speechText{this, "speechText"};
    Bound<SceneObject> _buttonPanel{this, "buttonPanel"};
    BoundList<QuestionButton> _buttons{this, "answerButton"};
    // This and _wasRight are set when an answer is pressed, and say nothing about the question
    // before that.
    Property<std::string> _chosenIcon{this, "chosenIcon"};
    Property<bool> _wasRight{this, "wasRight"};
    Property<int> _correctAmount{this, "correctAmount"};
    Property<int> _wrongAmount{this, "wrongAmount"};

    Lesson _chosenLesson;
    // Looked up on entering use, and empty when the scene has no bar; the popup then asks to
    // close.
    Handle<ProgressBarControl> _progressBar;
    Handle<PersistentHUD> _coachHUD;
};

} // namespace Quillon::Kinetra
