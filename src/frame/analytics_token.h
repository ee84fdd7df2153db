/*
 * Holds the event names and the two value classes that describe an analytics event. A caller picks
 * a name constant, builds an AnalyticsToken with its parameters, and may add more later. Names are
 * cleaned on the way in, so what the getters return can differ from what was passed. The values
 * themselves are stored unchanged, with their type.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Quillon::Kinetra {

/// The names of the analytics events.
namespace Analytics {
inline constexpr std::string_view APP_START = "AppStart";
// An underscore in these constants does not survive AnalyticsToken, whose EventName() here is
// "FTUXStart". Compare against the cleaned form, not against the constant.
inline constexpr std::string_view FTUX_START = "FTUX_Start";
inline constexpr std::string_view FTUX_COMPLETE = "FTUX_Complete";
inline constexpr std::string_view AVATAR_ROOM_LEAVE_SCREEN = "AvatarRoom_LeaveScreen";
inline constexpr std::string_view TAG_PLAYED = "Game_TAGPlayed";
inline constexpr std::string_view RLGL_PLAYED = "Game_RLGLPlayed";
inline constexpr std::string_view CATCH_PLAYED = "Game_CatchPlayed";
inline constexpr std::string_view WORKOUT_COMPLETED = "Workout_Completed";
inline constexpr std::string_view CHECK_IN_LOGGED = "CheckIn_Logged";
inline constexpr std::string_view STEPS_VISIT = "Steps_Visit";
inline constexpr std::string_view LOOTBOX_OPEN = "Lootbox_OpenBox";
inline constexpr std::string_view GROUP_PLAY_VISIT = "GroupPlay_Visit";
inline constexpr std::string_view GROUP_PLAY_START_WORKOUT = "GroupPlay_StartWorkout";
inline constexpr std::string_view GROUP_PLAY_FINISH_WORKOUT = "GroupPlay_FinishWorkout";
inline constexpr std::string_view CORVANE_RESOURCES_OPEN = "Resources_Open";
inline constexpr std::string_view CORVANE_RESOUCES_LINK_TAPPED = "Resources_LinkTapped";
inline constexpr std::string_view GROUP_PLAY_GROUP_CREATED = "GroupPlay_GroupCreated";
inline constexpr std::string_view PARENT_DASH_VISIT = "ParentDash_Visit";
inline constexpr std::string_view PARENT_DASH_START_ASSESSMENT = "ParentDash_StartAssessment";
inline constexpr std::string_view PARENT_DASH_END_ASSESSMENT = "ParentDash_EndAssessment";
inline constexpr std::string_view PARENT_DASH_ACTIVITY_PLAN = "ParentDash_ActivityPlan";
// The event name has no "Child" in it; only the parent's constants carry a prefix, "ParentDash".
inline constexpr std::string_view CHILD_ACTIVITY_PLAN_START = "ActivityPlan_Start";
inline constexpr std::string_view CHILD_ACTIVITY_PLAN_END = "ActivityPlan_End";
} // namespace Analytics

/// One named value of an event. In the name, all but ASCII letters and digits become "_".
class AnalyticsTokenParam {
public:
    using Variant = std::variant<std::string, bool, int, std::int64_t, float, double>;

    // The type of the argument picks the alternative, and with it the suffix in ToString: 5 is
    // stored as int, 5.0 as double.
    AnalyticsTokenParam(std::string_view pName, Variant pValue);

    const std::string& Name() const { return _name; }
    const Variant& Value() const { return _value; }
    bool ValueIsString() const;
    bool ValueIsLong() const;
    bool ValueIsDouble() const;
    std::string ValueAsString() const;
    /// A text that is no number counts as 0.
    std::int64_t ValueAsLong() const;
    // A bool gives 1 or 0, and a text is parsed as a number.
    double ValueAsDouble() const;
    std::string ToString() const;

private:
    std::string _name;
    Variant _value;
};

/// An event with parameters, sent by value as the body of "TrackEvent" or "TrackEventTimedEnd":
///     AnalyticsToken(Analytics::CHECK_IN_LOGGED, {{"activityLogged", name}})
/// Its name keeps only ASCII letters and digits.
class AnalyticsToken {
public:
    // Explicit, so a bare string does not turn into an event by accident. The parameters may be
    // left out.
    explicit AnalyticsToken(std::string_view pEventName, std::vector<AnalyticsTokenParam> pParameters = {});

    const std::string& EventName() const { return _eventName; }
    void SetEventName(std::string_view pEventName);
    // AddParameter can move the elements, so don't hold references or iterators into this list
    // across a call to it.
    const std::vector<AnalyticsTokenParam>& Parameters() const { return _parameters; }
    // Appends without looking for the name, so a repeated name is kept twice, in the order of the
    // calls.
    void AddParameter(AnalyticsTokenParam pParameter) { _parameters.push_back(std::move(pParameter)); }
    std::string ToString() const;

private:
    // Holds the cleaned name; the constructor goes through SetEventName too, which keeps this so.
    std::string _eventName;
    std::vector<AnalyticsTokenParam> _parameters;
};

} // namespace Quillon::Kinetra
