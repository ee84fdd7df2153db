#include "grownups/teacher/group_row.h"

#include "engine/core/text.h"
#include "frame/widgets/buttons.h"

namespace Quillon::Kinetra {

void ViewTeacherQuickplayGroup::OnCreated() {
    WireButton(*this, _linkButton, "Link code", [this] { OnLinkButtonClicked(); });
    WireButton(*this, _editButton, "Edit", [this] { OnEditButtonClicked(); });
}

void ViewTeacherQuickplayGroup::SetupGroup(const TeacherGroupDataModel& pGroup) {
    _group = pGroup;
    const std::string name = Text::Upper(pGroup.Name);
    _groupButton->SetText(name);
    // Pressed under the name that it shows.
    WireButton(*this, _groupButton, name, [this] { OnGroupButtonClicked(); });
    _linkButton->SetSpokenName("Link code of " + name);
    _editButton->SetSpokenName("Edit " + name);
    _schoolLevel = static_cast<int>(pGroup.SchoolLevel);
}

} // namespace Quillon::Kinetra
