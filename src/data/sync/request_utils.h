#pragma once

#include "data/define_keys.h"

#include <QDate>

#include <optional>
#include <string>
#include <string_view>

namespace Quillon::Kinetra {
inline namespace Requests {

enum class KinetraRequest {
    CreateUser,
    UpdateUser,
    CreateGroup,
    UpdateGroup,
    DeleteGroup,
    AddUserToGroup,
    AddUserActivity,
    AddUserAssessment,
    AddGroupActivity,
    AddGroupSession,
    GetGroupData,
};

/// The group-data service's address and token, from the settings.
namespace NetConstants {

/// Ends in "/app"; empty when no service is set.
std::string BaseUrl();
/// The whole value of the Authorization header. Never log it.
std::string BearerToken();

} // namespace NetConstants

namespace RequestUtils {

inline constexpr int SECONDS_PER_MINUTE = 60;

/// Whether a code or id can stand as one segment of a path. An empty one, "." and ".." would name another path.
bool IsSafeSegment(std::string_view pText);
/// None when the code or id that the kind needs is not a safe segment.
std::optional<std::string> GetRequestURL(KinetraRequest pRequestType, std::string_view pUserId,
                                         std::string_view pGroupId);
const char* GetRequestMethod(KinetraRequest pRequestType);

/// "2024-3-5"
std::string GetDateStringForRequest(QDate pDate);

// Both fall back on push-ups.
std::string GetRequestWorkoutString(Defines::Workouts pWorkout);
Defines::Workouts GetWorkoutFromRequestString(std::string_view pWorkout);

} // namespace RequestUtils
} // namespace Requests
} // namespace Quillon::Kinetra
