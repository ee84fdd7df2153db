/*
 * Shows one group as a row with three buttons and reports presses through events, leaving the list
 * to decide what they do.
 */
#pragma once

#include "data/records.h"
#include "engine/ui/widgets.h"

namespace Quillon::Kinetra {

/// One group in the teacher's list.
class ViewTeacherQuickplayGroup final : public Component {
public:
    static constexpr const char* TEMPLATE = "UI/Parts/TeacherGroupRow";

    // LoadGroups calls this again on rows already in the list, so one row may stand for different
    // groups over time.
    void SetupGroup(const TeacherGroupDataModel& pGroup);
    const TeacherGroupDataModel& Group() const { return _group; }
    void SetGroupSelectedState(bool pSelected) { _groupButton->SetChecked(pSelected); }

    Event<> OnGroupButtonClicked;
    Event<> OnLinkButtonClicked;
    Event<> OnEditButtonClicked;

private:
    Bound<Button> _groupButton{this, "groupButton"};
    Bound<Button> _linkButton{this, "linkButton"};
    Bound<Button> _editButton{this, "editButton"};
    Property<int> _schoolLevel{this, "schoolLevel"};

    TeacherGroupDataModel _group;
};

} // namespace Quillon::Kinetra
