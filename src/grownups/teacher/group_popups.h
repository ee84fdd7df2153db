#pragma once

#include "grownups/simple_popups.h"

namespace Quillon::Kinetra {

/// Asks before a group is deleted. The request's body is the group's name.
class PopupDeleteGroup final : public QuestionPopup {
public:
    static constexpr const char* POPUP_TEXT = "Are you sure you want to delete the group<br><b>{0}?</b>";

private:
    void OnEnterUse() override;

    Bound<Label> _groupText{this, "groupText"};
};

/// Shows a group's link code and mails it.
class PopupTeacherLinkCode final : public Popup {
public:
    struct RequestBody {
        std::string groupName;
        std::string groupCode;
    };

    static constexpr const char* TEACHER_LINK_GROUP_TEXT = "This is your teacher link code for<br><b>{0}</b>";
    static constexpr const char* EMAIL_SUBJECT = "Garvo KINETRA Teacher Link Code";

private:
    void OnEnterUse() override;

    Bound<Label> _groupText{this, "groupText"};
    Bound<Label> _teacherCode{this, "teacherCode"};
    Bound<Label> _mailErrorText{this, "mailErrorText"};
    Bound<Button> _emailCodeButton{this, "emailCodeButton"};
    Bound<Button> _okayButton{this, "okayButton"};
    Bound<Button> _closeButton{this, "closeButton"};
};

/// Shows a code, and has the screen reader spell it out.
void ShowCode(Label& pLabel, const std::string& pCode);
/// The code in capitals with a blank after each character, so that a screen reader spells it out.
std::string SpellCode(const std::string& pCode);

} // namespace Quillon::Kinetra
