#pragma once

#include "frame/popups/popup.h"

namespace Quillon::Kinetra {

/// Tells something. It answers with nothing however it closes.
class NoticePopup : public AnsweringPopup {
protected:
    void OnEnterUse() override;

private:
    Bound<Button> _okayButton{this, "okayButton"};
    Bound<Button> _closeButton{this, "closeButton"};
};

/// Asks something. Answers true for yes, and false for no or the close button.
class QuestionPopup : public Popup {
protected:
    void OnEnterUse() override;
    virtual void OnConfirmed() { Answer(true); }

private:
    Bound<Button> _yesButton{this, "yesButton"};
    Bound<Button> _noButton{this, "noButton"};
    Bound<Button> _closeButton{this, "closeButton"};
};

/// What a screen says when the device could not save a change: pWhat is "The group could not be saved" or the like.
std::string CouldNotSave(std::string_view pWhat);

/// Calls pAction if a QuestionPopup was answered with yes while the owner lives.
PopupToken::OnResponse IfConfirmed(const Owner& pOwner, Action pAction);

/// Says why no group was made. Its body is true when the device has a group service, which could not be reached.
class PopupCreateGroupFailed final : public NoticePopup {
    void OnEnterUse() override;

    Bound<Label> _bodyText{this, "bodyText"};
};

using PopupPostQuickplayTeacherLink = NoticePopup;
using PopupRemoveTeacherLink = QuestionPopup;

} // namespace Quillon::Kinetra
