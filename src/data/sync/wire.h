#pragma once

#include "data/records.h"

/// The JSON that the group-data service takes and gives.
namespace Quillon::Kinetra::inline Requests {

std::string CreateUserRequest(const ChildDataModel& pChild, const std::string& pZipcode);
/// A nameless group that lasts for a year.
std::string CreateGroupRequest(QDate pToday);
std::string UpdateGroupRequest(const TeacherGroupDataModel& pGroup);
/// For a child's path and a group's alike.
std::string AddActivityRequest(const CachedActivityData& pActivity);
std::string AddGroupSessionRequest(const CachedSessionData& pSession);
std::string AddUserAssessmentRequest(const CachedAssessmentData& pAssessment);

// Of the service's answers, only what the app uses is read, so that no other member can spoil them.

struct TimestampObject {
    int64_t _seconds = 0; ///< Unix time.
};

struct ActivityResponseObject {
    std::string id;
    float amount = 0; ///< Minutes.
    TimestampObject timestamp;
};

struct GetGroupDataResponse {
    std::string group_id;
    std::vector<ActivityResponseObject> activities;
};

struct CreateGroupResponse {
    struct Group {
        std::string group_id;
    };

    Group group;

    /// With a group id that can be part of an address. What the answer says of its success does not count: the
    /// group exists, and a second try would make another.
    bool Succeeded() const;
};

// None for a text of another shape.
std::optional<GetGroupDataResponse> ReadGetGroupDataResponse(std::string_view pText);
std::optional<CreateGroupResponse> ReadCreateGroupResponse(std::string_view pText);

} // namespace Quillon::Kinetra::inline Requests
