#pragma once

#include "engine/core/named_enum.h"

namespace Quillon::Kinetra {
namespace FrameworkEnums {

/// An enumerator's text names the template in UI/Views.
QUILLON_ENUM(ViewName, NONE, ViewSplash, ViewTeamSelect, ViewUserSelect, ViewHome, ViewGameTag,
             ViewGameRedLightGreenLight, ViewAvatarRoom, ViewGenderSelect, ViewCoach, ViewGameOver, ViewPocketReward,
             ViewTutorial, ViewGameCatch, ViewGameLobbies, ViewMyProfile, ViewSelfReporting, ViewWorkoutsMenu,
             ViewWorkout, ViewAchievements, ViewEmailResults, ViewQuickplay, ViewParentActivityPlan,
             ViewParentDashboard, ViewParentDashboardRegistration, ViewFitnessCharts, ViewChildActivityPlan,
             ViewParentProfileManager, ViewChildProfileManager, ViewTeacherQuickplay, ViewFitnessAssessment);

/// An enumerator's text names the template in UI/Popups.
QUILLON_ENUM(PopupName, NONE, PopupModal, PopupForcedUpdate, PopupLootBox, PopupQuestion, PopupSettings,
             PopupSettingsNoUser, PopupPause, PopupFtux, PopupAccessibility, PopupTutorialAccessibility,
             PopupSelfReporting, PopupAlreadyClaimed, PopupNotification, PopupFtux_ViewUserSelect, PopupFtux_TeamSelect,
             PopupFtux_ViewHome, PopupFtux_ViewMyProfile, PopupFtux_ViewAvatarRoom, PopupAgeGate, PopupAgeGateDenied,
             PopupActivityPlanCreated, PopupParentRegistration, PopupParentPasscode, PopupParentForgotPasscode,
             PopupParentPasscodeRecovered, PopupUserSelection, PopupDeleteData, PopupTransferData, PopupTeacherLinkCode,
             PopupDeleteGroup, PopupPostQuickplayTeacherLink, PopupFitnessAssessmentStart,
             PopupFitnessAssessmentComplete, PopupFitnessAssessmentHealthMonitoring,
             PopupFitnessAssessmentHealthWarning, PopupCreateGroupFailed, PopupChildAssessmentNotification,
             PopupRemoveTeacherLink);

/// An enumerator's text names the folder in content/bundles. None stands for the default bundle.
QUILLON_ENUM(BundleType, None, Common, Tag, RedLightGreenLight, Team, Home, Gender, Coach, AvatarRoom, GameLobby,
             PocketReward, Tutorial, Catch, SelfReporting, Workouts, Achievements, Quickplay, TeacherQuickplay,
             FitnessAssessment);

} // namespace FrameworkEnums

using FrameworkEnums::BundleType;
using FrameworkEnums::PopupName;
using FrameworkEnums::ViewName;

} // namespace Quillon::Kinetra
