/*
 * Changes groups on a copy of the teacher record and sends the whole copy to be saved, so a failed
 * save leaves the record in _teacherData as it was. Both methods dereference _teacherData, so it
 * must be set before they run.
 */
#include "data/teacher_proxy.h"

#include "data/data_manager.h"
#include "data/store/edits.h"
#include "engine/core/log.h"
#include "frame/notifications.h"

#include <fmt/format.h>

namespace Quillon::Kinetra {

bool TeacherProxy::SaveGroupData(const TeacherGroupDataModel& pGroup) {
    const auto teacher = std::make_shared<TeacherDataModel>(*_teacherData);
    if (TeacherGroupDataModel* stored = Edits::FindGroup(*teacher, pGroup.Code)) {
        // Compared before the two assignments below, which would make old and new equal. A flag
        // that is already set stays set.
        stored->Updated |= pGroup.Updated || stored->Name != pGroup.Name || stored->SchoolLevel != pGroup.SchoolLevel;
        stored->Name = pGroup.Name;
        stored->SchoolLevel = pGroup.SchoolLevel;
    } else {
        teacher->Groups.push_back(pGroup);
    }
    return DataManager::Saves([&] { SendNotification(Notifications::DATA_MANAGER_SET_TEACHER_DATA, teacher); });
}

bool TeacherProxy::DeleteGroupData(const TeacherGroupDataModel& pGroup) {
    const std::string code = pGroup.Code; // The argument may be the very record that is erased.
    const auto teacher = std::make_shared<TeacherDataModel>(*_teacherData);
    auto& groups = teacher->Groups;
    Log::Info(fmt::format("GROUPS - {}", groups.size()));
    // A code that is not stored erases nothing, yet the deletion is still sent.
    if (const auto found = std::ranges::find(groups, code, &TeacherGroupDataModel::Code); found != groups.end()) {
        Log::Info(fmt::format("GROUP FOUND - {}", found->Name));
        groups.erase(found);
    }
    // Both or neither, so that a group is not left on the service when it has gone from here.
    const bool saved = DataManager::Saves([&] {
        DataManager::Instance().InOneSave([&] {
            SendNotification(Notifications::DATA_MANAGER_SET_TEACHER_DATA, teacher);
            SendNotification(Notifications::DATA_MANAGER_DELETE_GROUP, code);
        });
    });
    // Cleared only after the save worked, so a failure leaves the active group in place too.
    if (saved && _activeGroup && _activeGroup->Code == code)
        _activeGroup.reset();
    return saved;
}

} // namespace Quillon::Kinetra
