#include "grownups/teacher/group_row.h"

#include "engine/core/text.h"
#include "frame/widgets/buttons.h"

namespace Quillon::Kinetra {

void ViewTeacherQuickplayGroup::SetupGroup(const TeacherGroupDataModel& pGroup) {
    _group = pGroup;
    const std::string name = Text::Upper(pGroup.Name);
    _groupButton->SetText(name);
    _linkButton->SetSpokenName("Link code of " + name);
    _editButton->SetSpokenName("Edit " + name);
    // Each is heard pressed by the name that it is called, which holds the group's.
    WireButton(*this, _groupButton, name, [this] { OnGroupButtonClicked(); });
    WireButton(*this, _linkButton, "Link code of " + name, [this] { OnLinkButtonClicked(); });
    WireButton(*this, _editButton, "Edit " + name, [this] { OnEditButtonClicked(); });
    _schoolLevel = static_cast<int>(pGroup.SchoolLevel);
}

} // namespace Quillon::Kinetra
