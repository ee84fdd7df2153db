#include "data/teacher_proxy.h"

#include "data/store/edits.h"
#include "engine/core/log.h"
#include "frame/notifications.h"

#include <fmt/format.h>

namespace Quillon::Kinetra {

void TeacherProxy::SaveGroupData(const TeacherGroupDataModel& pGroup) {
    if (TeacherGroupDataModel* stored = Edits::FindGroup(*_teacherData, pGroup.Code)) {
        stored->Updated |= pGroup.Updated || stored->Name != pGroup.Name || stored->SchoolLevel != pGroup.SchoolLevel;
        stored->Name = pGroup.Name;
        stored->SchoolLevel = pGroup.SchoolLevel;
    } else {
        _teacherData->Groups.push_back(pGroup);
    }
    SendNotification(Notifications::DATA_MANAGER_SET_TEACHER_DATA, _teacherData);
}

void TeacherProxy::DeleteGroupData(const TeacherGroupDataModel& pGroup) {
    const std::string code = pGroup.Code; // The argument may be the very record that is erased.
    auto& groups = _teacherData->Groups;
    Log::Info(fmt::format("GROUPS - {}", groups.size()));
    if (const auto found = std::ranges::find(groups, code, &TeacherGroupDataModel::Code); found != groups.end()) {
        Log::Info(fmt::format("GROUP FOUND - {}", found->Name));
        groups.erase(found);
    }
    if (_activeGroup && _activeGroup->Code == code)
        _activeGroup.reset();
    SendNotification(Notifications::DATA_MANAGER_SET_TEACHER_DATA, _teacherData);
    SendNotification(Notifications::DATA_MANAGER_DELETE_GROUP, code);
}

} // namespace Quillon::Kinetra
