#pragma once

#include "data/records.h"
#include "frame/bus/proxy.h"

namespace Quillon::Kinetra {

/// The teacher's groups as they were last saved. Every save replaces the record, so ask for it anew.
class TeacherProxy final : public Proxy {
public:
    explicit TeacherProxy(TeacherDataModelPtr pData) : _teacherData(std::move(pData)) {}

    TeacherDataModelPtr TeacherData() const { return _teacherData; }
    void SetTeacherData(TeacherDataModelPtr pData) { _teacherData = std::move(pData); }

    /// The group that the running quickplay is credited to, if any.
    const std::optional<TeacherGroupDataModel>& ActiveGroup() const { return _activeGroup; }
    void SetActiveGroup(std::optional<TeacherGroupDataModel> pGroup) { _activeGroup = std::move(pGroup); }

    // Each says whether it could be saved. If not, nothing changes.
    /// Adds the group, or gives its name and level to the stored one of that code, which keeps its outboxes.
    [[nodiscard]] bool SaveGroupData(const TeacherGroupDataModel& pGroup);
    /// Removes the group, and queues its deletion on the service.
    bool DeleteGroupData(const TeacherGroupDataModel& pGroup);

private:
    TeacherDataModelPtr _teacherData;
    std::optional<TeacherGroupDataModel> _activeGroup;
};

} // namespace Quillon::Kinetra
