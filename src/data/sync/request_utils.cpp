/*
 * Supplies what a request to the group-data service needs besides its body: address, method,
 * authorization value, and the spelling of dates and workouts. GetRequestURL picks a path by the
 * kind of request and leaves paths that contain an id to UrlOf, which refuses unusable ones. The
 * settings are read anew at each call, so no state is kept here.
 */
#include "data/sync/request_utils.h"

#include "engine/core/text.h"
#include "engine/io/settings.h"

#include <algorithm>
#include <array>

namespace Quillon::Kinetra::inline Requests {
namespace {

constexpr std::string_view BASE_PATH = "/app";

/// In the order of Defines::Workouts.
constexpr std::array<std::string_view, static_cast<size_t>(Defines::Workouts::MAX)> WORKOUT_IDS = {
    "push-ups", "jumping-jacks",      "squats",   "leg-raises", "lunges", "run-in-place",
    "sit-ups",  "balance-on-one-leg", "arm-lifts"};

std::optional<std::string> UrlOf(std::string_view pCollection, std::string_view pId, std::string_view pRest) {
    if (!RequestUtils::IsSafeSegment(pId))
        return std::nullopt;
    return fmt::format("{}/{}/{}{}", NetConstants::BaseUrl(), pCollection, Text::PercentEncode(pId), pRest);
}

} // namespace

std::string NetConstants::BaseUrl() {
    std::string url = Settings::Get("service_url");
    while (url.ends_with('/'))
        url.pop_back();
    // "host//" becomes "host/app", and "host/app/" becomes "host/app" without a second suffix. An
    // empty setting stays empty, which HasService takes as no service.
    return url.empty() || url.ends_with(BASE_PATH) ? url : url.append(BASE_PATH);
}

std::string NetConstants::BearerToken() {
    return "Bearer " + Settings::Get("service_token");
}

namespace RequestUtils {

bool IsSafeSegment(std::string_view pText) {
    return !pText.empty() && pText != "." && pText != "..";
}

std::optional<std::string> GetRequestURL(KinetraRequest pRequestType, std::string_view pUserId,
                                         std::string_view pGroupId) {
    using enum KinetraRequest;
    switch (pRequestType) {
    case CreateUser:
    case UpdateUser: return NetConstants::BaseUrl() + "/user";
    case CreateGroup:
    case UpdateGroup: return NetConstants::BaseUrl() + "/group";
    case AddUserToGroup: return UrlOf("user", pUserId, "/group");
    case AddUserActivity: return UrlOf("user", pUserId, "/activity");
    case AddUserAssessment: return UrlOf("user", pUserId, "/assessment");
    case AddGroupActivity: return UrlOf("group", pGroupId, "/activity");
    case AddGroupSession: return UrlOf("group", pGroupId, "/session");
    case DeleteGroup:
    case GetGroupData: return UrlOf("group", pGroupId, "");
    }
    return NetConstants::BaseUrl() + "/error";
}

const char* GetRequestMethod(KinetraRequest pRequestType) {
    if (pRequestType == KinetraRequest::DeleteGroup)
        return "DELETE";
    // Depends on the order of the enumerators: a kind added after GetGroupData would be sent as
    // GET, one added before it as POST.
    return pRequestType >= KinetraRequest::GetGroupData ? "GET" : "POST";
}

std::string GetDateStringForRequest(QDate pDate) {
    return fmt::format("{}-{}-{}", pDate.year(), pDate.month(), pDate.day());
}

std::string GetRequestWorkoutString(Defines::Workouts pWorkout) {
    const auto index = static_cast<size_t>(pWorkout);
    // The cast turns a negative value into a huge index, so one comparison covers both ends of the
    // range.
    return std::string(WORKOUT_IDS[index < WORKOUT_IDS.size() ? index : 0]);
}

Defines::Workouts GetWorkoutFromRequestString(std::string_view pWorkout) {
    const auto found = std::ranges::find(WORKOUT_IDS, pWorkout);
    // The position is the enumerator's value: "squats" is found at 2, while an unknown text gives
    // 0.
    return static_cast<Defines::Workouts>(found != WORKOUT_IDS.end() ? found - WORKOUT_IDS.begin() : 0);
}

} // namespace RequestUtils
} // namespace Quillon::Kinetra::inline Requests
