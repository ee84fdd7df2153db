#include "grownups/teacher/group_row.h"

#include "engine/core/text.h"
#include "frame/widgets/buttons.h"

namespace Quillon::Kinetra {

void ViewTeacherQuickplayGroup::OnCreated() {
    WireButton(*this, _groupButton, "Group", [this] { OnGroupButtonClicked(); });
    WireButton(*this, _linkButton, "Link code", [this] { OnLinkButtonClicked(); });
    WireButton(*this, _editButton, "Edit", [this] { OnEditButtonClicked(); });
}

void ViewTeacherQuickplayGroup::SetupGroup(const TeacherGroupDataModel& pGroup) {
    _group = pGroup;
    const std::string name = Text::Upper(pGroup.Name);
    _groupButton->SetText(name);
    _linkButton->SetSpokenName("Link code of " + name);
    _editButton->SetSpokenName("Edit " + name);
    _schoolLevel = static_cast<int>(pGroup.SchoolLevel);
}

} // namespace Quillon::Kinetra
