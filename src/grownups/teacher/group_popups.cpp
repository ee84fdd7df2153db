/*
 * Fills the popups that confirm a group's deletion and show its link code, each from the body of
 * its request. ShowCode gives a label the code to display and SpellCode's version to speak, and
 * the teacher's edit form uses it too.
 */
#include "grownups/teacher/group_popups.h"

#include "engine/core/text.h"
#include "grownups/mailto.h"

namespace Quillon::Kinetra {

namespace {

constexpr const char* EMAIL_BODY =
    "The following is the link code for the {0} Garvo KINETRA group.\n\n{1}\n\nPlease enter this code in the Garvo "
    "KINETRA app in the parent dashboard to get activity data for you child.";

} // namespace

void PopupDeleteGroup::OnEnterUse() {
    QuestionPopup::OnEnterUse();
    _groupText->SetText(Text::Format(POPUP_TEXT, Text::EscapeRich(Token()->RequestBody.ValueOr<std::string>(""))));
}

void PopupTeacherLinkCode::OnEnterUse() {
    const auto group = Token()->RequestBody.ValueOr(RequestBody());
    _groupText->SetText(Text::Format(TEACHER_LINK_GROUP_TEXT, Text::EscapeRich(group.groupName)));
    ShowCode(*_teacherCode, group.groupCode);
    // The handler keeps its own copy of the group, as the local one ends with this method. The
    // mail takes the plain name, while the label above takes it escaped because its text holds
    // markup.
    Wire(_emailCodeButton, "Email code", [this, group] {
        OpenMailOrShow(*_mailErrorText, "Write the code down or read it out instead.", {}, EMAIL_SUBJECT,
                       Text::Format(EMAIL_BODY, group.groupName, group.groupCode));
    });
    Wire(_okayButton, "Okay", [this] { RequestClose(); });
    Wire(_closeButton, "Close", [this] { RequestClose(); });
}

// For example, "ab1" becomes "A B 1 ", with a blank at the end too.
std::string SpellCode(const std::string& pCode) {
    QString spelt;
    for (const QChar letter : QString::fromStdString(pCode).toUpper())
        spelt.append(letter).append(' ');
    return spelt.toStdString();
}

void ShowCode(Label& pLabel, const std::string& pCode) {
    pLabel.SetText(pCode);
    pLabel.SetSpokenName(SpellCode(pCode));
}

} // namespace Quillon::Kinetra
