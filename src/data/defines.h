#pragma once

#include "data/define_keys.h"
#include "engine/core/color.h"
#include "frame/framework_enums.h"

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

/// The read-only catalogue of content. Profiles store indices into these tables, so their order never changes.
namespace Quillon::Kinetra::Defines {

struct AvatarPoseData {
    AvatarPose pose = AvatarPose::Idle;
    float time = 0; ///< Where in the pose strip the pose is held, 0 to 1.
    int expression = 0;
};

/// Workouts that run as one session: a parent's plan or a group's session.
struct CompoundWorkout {
    std::vector<Workouts> compoundWorkoutList;
    int compoundWorkoutLengthSeconds = 0;

    bool operator==(const CompoundWorkout&) const = default;
};

struct ParentalActivityPlan {
    std::vector<int> userIndex;
    CompoundWorkout compoundWorkout;
};

/// One of the health organisation's resource links.
struct CorvaneLinkData {
    std::string text;
    std::string url;
};

/// The share of a game's score that becomes skill progress, per unit of weight.
inline constexpr float GameScoreFactor = 1.0f / 30.0f;
/// The largest share of a level that progress may carry past a level-up.
inline constexpr float allowedOverProgress = 0.75f;

/// Empty for a value that is no workout.
std::string GetWorkoutName(Workouts pWorkout);
/// Idle for a value that is no workout.
AvatarAnimation GetWorkoutAnimation(Workouts pWorkout);
/// Empty for a value that is no workout.
std::vector<AvatarPoseData> GetWorkoutPoseData(Workouts pWorkout);

extern const std::map<Workouts, int> CoachWorkoutsFrameCount;
extern const std::map<Workouts, std::vector<AvatarPoseData>> AvatarWorkoutPoses;
extern const std::map<Workouts, std::string> WorkoutsScreenReaderCallouts;

/// An outfit's id is its index in these two lists.
extern const std::vector<std::string> Outfits;
extern const std::vector<std::string> ScreenReader_Outfit_Callouts;

/// Keyed by outfit and gender, such as "Mummy_Girl".
extern const std::set<std::string> OutfitsWithoutLogo;
extern const std::map<std::string, Color> OutfitFaceSkinOverrides;
extern const std::map<std::string, Color> OutfitBodySkinOverrides;

inline constexpr std::array SkinColors{Color::Rgb(0xebccc7), Color::Rgb(0xe9a696), Color::Rgb(0xd2856b),
                                       Color::Rgb(0xb67461), Color::Rgb(0xe7ab6d), Color::Rgb(0xc88841),
                                       Color::Rgb(0x75492e), Color::Rgb(0x4c322a)};
inline constexpr std::array HairColors{Color::Rgb(0xe2cb97), Color::Rgb(0xe5a446), Color::Rgb(0xcb5c0d),
                                       Color::Rgb(0xb43405), Color::Rgb(0x854901), Color::Rgb(0x441c1a),
                                       Color::Rgb(0x1e1e1e), Color::Rgb(0xe7e7e7)};

extern const std::map<AvatarBackground, std::string> BackgroundScreenReaderCallouts;
extern const std::map<AvatarBackground, std::string> BackgroundPaths;
extern const std::map<AvatarBackground, std::string> BackgroundThumbPaths;

/// A celebration's id is its index in this list.
extern const std::vector<AvatarAnimation> AvatarCelebrations;
/// What a figure does when it is poked.
inline constexpr std::array AvatarTricks{AvatarAnimation::Poke, AvatarAnimation::BackFlip, AvatarAnimation::HandStand};
/// Where a celebration is frozen for its thumbnail, 0 to 1.
extern const std::map<AvatarAnimation, float> AvatarCelebrationPoses;
extern const std::map<AvatarAnimation, int> AvatarAnimationExpression;
/// In the order of AvatarPose.
extern const std::vector<AvatarPoseData> AvatarPoses;

extern const std::map<Achievements, std::string> AchievementScreenReaderCallouts;
extern const std::map<Achievements, std::string> AchievementImagePaths;
extern const std::map<Achievements, std::string> AchievementColors;
/// Bronze, silver and gold.
extern const std::map<Achievements, std::array<int, 3>> AchievementThresholds;
/// The views on whose arrival a new tier may be announced.
extern const std::set<FrameworkEnums::ViewName> AllowedAchievementPopupViews;

extern const std::vector<std::string> Local_Notifications;
/// The coach's first-run lines for each screen.
extern const std::map<FTUX_View, std::vector<std::string>> FTUX_VO_Callouts;

} // namespace Quillon::Kinetra::Defines
