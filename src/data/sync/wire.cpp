/*
 * Translates between the app's records and the JSON of the group-data service. Requests are built
 * as ordered objects, whose members go out in the order written here, and pass through Dump. For
 * answers, the Keys specializations name the members that RecordJson reads into the response
 * structs, and ReadResponse turns a text that does not fit into an empty optional.
 */
#include "data/sync/wire.h"

#include "data/record_json.h"
#include "data/sync/request_utils.h"
#include "engine/core/text.h"

namespace Quillon::Kinetra::RecordJson {

// Pairs each JSON key with the field it belongs to. These specializations must stand before
// ReadResponse is used, since a template may not be specialized after its first instantiation.
template <>
struct Keys<TimestampObject> {
    static void Visit(auto& pTime, auto&& pVisit) { pVisit("_seconds", pTime._seconds); }
};

template <>
struct Keys<ActivityResponseObject> {
    static void Visit(auto& pActivity, auto&& pVisit) {
        pVisit("id", pActivity.id);
        pVisit("amount", pActivity.amount);
        pVisit("timestamp", pActivity.timestamp);
    }
};

template <>
struct Keys<GetGroupDataResponse> {
    static void Visit(auto& pGroup, auto&& pVisit) {
        pVisit("group_id", pGroup.group_id);
        pVisit("activities", pGroup.activities);
    }
};

template <>
struct Keys<CreateGroupResponse::Group> {
    static void Visit(auto& pGroup, auto&& pVisit) { pVisit("group_id", pGroup.group_id); }
};

template <>
struct Keys<CreateGroupResponse> {
    static void Visit(auto& pResponse, auto&& pVisit) { pVisit("group", pResponse.group); }
};

} // namespace Quillon::Kinetra::RecordJson

namespace Quillon::Kinetra::inline Requests {
namespace {

using Json = nlohmann::ordered_json;

std::string Dump(const Json& pJson) {
    // The indent of -1 puts everything on one line. With the replace handler, invalid UTF-8 in a
    // name becomes a replacement character; the default handler would throw and the request could
    // not be built.
    return pJson.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json ActivityRequestObject(const CachedActivityData& pActivity) {
    // The guid is not sent: it serves to find the cached record once the service has answered.
    return {{"id", pActivity.id}, {"amount", pActivity.amount}, {"unit", pActivity.unit}};
}

Json ActivityRequestObjects(const std::vector<CachedActivityData>& pActivities) {
    // A default Json is null and would stay null for an empty list, so starting from an array
    // makes that case "[]".
    Json list = Json::array();
    std::ranges::transform(pActivities, std::back_inserter(list), ActivityRequestObject);
    return list;
}

Json AssessmentAnswerRequestObject(const char* pId, int pAnswer) {
    return {{"id", pId}, {"answer", pAnswer}};
}

template <class Response>
std::optional<Response> ReadResponse(std::string_view pText) {
    // Only a FormatError becomes an empty result; other exceptions reach the caller.
    try {
        return RecordJson::FromJson<Response>(pText);
    } catch (const RecordJson::FormatError&) {
        return std::nullopt;
    }
}

} // namespace

// The zip code is the parent's, so all children of one parent send the same one.
std::string CreateUserRequest(const ChildDataModel& pChild, const std::string& pZipcode) {
    return Dump({{"user_id", pChild.UserId},
                 {"birthdate", pChild.Birthdate},
                 {"zipcode", pZipcode},
                 {"gender", pChild.Gender}});
}

// QDate::addYears moves to the last valid day where needed: a start of "2024-2-29" ends on
// "2025-2-28".
std::string CreateGroupRequest(QDate pToday) {
    return Dump({{"name", ""},
                 {"start_date", RequestUtils::GetDateStringForRequest(pToday)},
                 {"end_date", RequestUtils::GetDateStringForRequest(pToday.addYears(1))}});
}

std::string UpdateGroupRequest(const TeacherGroupDataModel& pGroup) {
    // A group without a level sends an empty type. Otherwise the enumerator's name in lower case
    // is sent, so renaming one changes the request.
    const bool hasLevel = pGroup.SchoolLevel != Defines::QuickplaySchoolLevel::Undefined;
    return Dump({{"group_id", pGroup.Code},
                 {"name", pGroup.Name},
                 {"type", hasLevel ? Text::Lower(EnumName(pGroup.SchoolLevel)) : ""},
                 {"start_date", ""},
                 {"end_date", ""}});
}

std::string AddActivityRequest(const CachedActivityData& pActivity) {
    return Dump(ActivityRequestObject(pActivity));
}

std::string AddGroupSessionRequest(const CachedSessionData& pSession) {
    return Dump({{"activities", ActivityRequestObjects(pSession.CachedActivities)}});
}

// The answers form a JSON array, because the elements of the list are objects and not pairs of key
// and value.
std::string AddUserAssessmentRequest(const CachedAssessmentData& pAssessment) {
    // The service knows the first question by this spelling.
    const Json answers = {AssessmentAnswerRequestObject("feel-about-excercising", pAssessment.feelAboutAnswer),
                          AssessmentAnswerRequestObject("exercise-time-per-day", pAssessment.timePerDayAnswer),
                          AssessmentAnswerRequestObject("exercise-goal-per-day", pAssessment.goalPerDayAnswer)};
    return Dump({{"weight", pAssessment.weight},
                 {"height", pAssessment.height},
                 {"activities", ActivityRequestObjects(pAssessment.activities)},
                 {"answers", answers}});
}

bool CreateGroupResponse::Succeeded() const {
    // An id of "" or ".." fails here, because UrlOf would refuse it in later addresses of the
    // group.
    return RequestUtils::IsSafeSegment(group.group_id);
}

std::optional<GetGroupDataResponse> ReadGetGroupDataResponse(std::string_view pText) {
    return ReadResponse<GetGroupDataResponse>(pText);
}

std::optional<CreateGroupResponse> ReadCreateGroupResponse(std::string_view pText) {
    return ReadResponse<CreateGroupResponse>(pText);
}

} // namespace Quillon::Kinetra::inline Requests
