/*
 * Names the messages that commands, mediators and managers exchange, as string constants in two
 * namespaces. Sender and listener are tied together only by the text, so both should use the
 * constant and not a literal of their own. Every constant has the same type, so the compiler
 * cannot tell whether a name is sent with the right body; the group comments give that rule where
 * there is one. The views point at string literals and stay valid for the whole run.
 */
#pragma once

#include <string_view>

namespace Quillon::Kinetra {

/// Start-up and bundles. The bundle names carry a LoadAssetBundleToken.
namespace Commands {
// This text is also the beginning of the two below it, so names have to be compared whole and not
// by prefix.
inline constexpr std::string_view INITIALIZE_APPLICATION = "CommandInitializeApplication";
inline constexpr std::string_view INITIALIZE_APPLICATION_COMPLETE = "CommandInitializeApplicationComplete";
inline constexpr std::string_view INITIALIZE_APPLICATION_PROXY_COMPLETE = "CommandInitializeApplicationProxyComplete";
// The one text in this namespace that does not begin with Command; a log filter on that word
// misses it.
inline constexpr std::string_view INITIALIZE_PARENT_DATA_COMPLETE = "InitializeParentDataComplete";
// Request, progress and completion are separate names, and this one is the beginning of the other
// two.
inline constexpr std::string_view LOAD_ASSET_BUNDLE = "CommandLoadAssetBundle";
inline constexpr std::string_view LOAD_ASSET_BUNDLE_PROGRESS = "CommandLoadAssetBundleProgress";
inline constexpr std::string_view LOAD_ASSET_BUNDLE_COMPLETE = "CommandLoadAssetBundleComplete";
// The texts of these three say Savings where the constants say SETTINGS. Search logs for the text,
// not for the constant's name.
inline constexpr std::string_view LOAD_SETTINGS = "CommandLoadSavings";
inline constexpr std::string_view SAVE_SETTINGS = "CommandSaveSavings";
inline constexpr std::string_view RESET_SETTINGS = "CommandResetSavings";
} // namespace Commands

namespace Notifications {

// Views. The body is a ViewToken.
inline constexpr std::string_view INTERSTITIAL_ANIMATE_IN_COMPLETE = "InterstitialAnimateInComplete";
inline constexpr std::string_view INTERSTITIAL_ANIMATE_OUT_COMPLETE = "InterstitialAnimateOutComplete";
inline constexpr std::string_view VIEW_MANAGER_LOAD_VIEW = "ViewManagerLoadView";
inline constexpr std::string_view VIEW_MANAGER_VIEW_ADDED = "ViewManagerViewAdded";
inline constexpr std::string_view VIEW_MANAGER_VIEW_REMOVED = "ViewManagerViewRemoved";
inline constexpr std::string_view VIEW_MANAGER_VIEW_ANIMATE_IN_COMPLETE = "ViewManagerViewAnimateInComplete";
inline constexpr std::string_view VIEW_MANAGER_VIEW_ANIMATE_OUT_COMPLETE = "ViewManagerViewAnimateOutComplete";
inline constexpr std::string_view VIEW_MANAGER_VIEW_READY = "ViewManagerViewReady";

// Popups. The body, where there is one, is a PopupToken.
inline constexpr std::string_view POPUP_MANAGER_REQUEST_LOAD_POPUP = "PopupManagerLoadPopup";
// The manager compares token pointers, so the body must be the very token the popup was opened
// with. An equal copy matches nothing, and the request is then ignored. The text leaves out the
// word Request, as do those of the other popup requests.
inline constexpr std::string_view POPUP_MANAGER_REQUEST_CLOSE_POPUP = "PopupManagerClosePopup";
// Has no body. It goes to the last popup on the manager's active list, where one that is still
// animating out counts too, and does nothing when the list is empty.
inline constexpr std::string_view POPUP_MANAGER_REQUEST_CLOSE_POPUP_TOP = "PopupManagerClosePopupTop";
// Has no body. Popups are closed from the newest to the oldest.
inline constexpr std::string_view POPUP_MANAGER_REQUEST_CLOSE_POPUPS_ALL = "PopupManagerClosePopupsAll";
// Has no body. With A, B and C opened in that order, C and then B are closed and A stays; with one
// popup open nothing happens.
inline constexpr std::string_view POPUP_MANAGER_REQUEST_CLOSE_POPUPS_ALL_EXCEPT_TOP =
    "PopupManagerClosePopupsAllExceptTop";
// Sent for preloads as well, once the popup has been set up and, if it is shown, presented. With
// the base AnimateIn, which completes at once, the animate-in notice therefore goes out before
// this one. A popup that is out of use again after its entry is not announced.
inline constexpr std::string_view POPUP_MANAGER_ADDED = "PopupManagerAdded";
// Sent after the popup has left the active list, with the token it was opened with. A popup that
// vanishes together with its parent is dropped from the list without this notice.
inline constexpr std::string_view POPUP_MANAGER_REMOVED = "PopupManagerRemoved";
// Has no body. It follows POPUP_MANAGER_REMOVED when the active list is empty by then, so a
// listener for both hears the single removal first.
inline constexpr std::string_view POPUP_MANAGER_REMOVED_ALL = "PopupManagerRemovedAll";
// Sent by the popup's own mediator. A preload is never presented and so does not send it, nor does
// a popup that began to close before its entry had finished.
inline constexpr std::string_view POPUP_MANAGER_POPUP_ANIMATE_IN_COMPLETE = "PopupManagerPopupAnimateInComplete";
// The manager removes the popup on hearing this. An AnimateOut override that never gets this far
// leaves its popup on the active list.
inline constexpr std::string_view POPUP_MANAGER_POPUP_ANIMATE_OUT_COMPLETE = "PopupManagerPopupAnimateOutComplete";

// Analytics and sound. An event is a name or an AnalyticsToken, by value.
inline constexpr std::string_view TRACK_EVENT = "TrackEvent";
inline constexpr std::string_view TRACK_EVENT_TIMED_START = "TrackEventTimedStart";
inline constexpr std::string_view TRACK_EVENT_TIMED_END = "TrackEventTimedEnd";
inline constexpr std::string_view PLAY_SFX = "PlaySFX";

// The top bar. Elements are a HUDButton or HUDButtons; the header and a coach moment are texts.
inline constexpr std::string_view PERSISTENT_HUD_CHANGE_HEADER = "PersistentHUDChangeHeader";
inline constexpr std::string_view PERSISTENT_HUD_HIDE = "PersistentHUDHide";
inline constexpr std::string_view PERSISTENT_HUD_SELECT_ELEMENT = "PersistentHUDSelectElement";
inline constexpr std::string_view PERSISTENT_HUD_SHOW_ELEMENTS = "PersistentHUDShowElements";
inline constexpr std::string_view PERSISTENT_HUD_HIDE_ELEMENTS = "PersistentHUDHideElements";
inline constexpr std::string_view PERSISTENT_HUD_HIDE_ALL_ELEMENTS = "PersistentHUDHideAllElements";
inline constexpr std::string_view PERSISTENT_HUD_BUTTON_CLICKED = "PersistentHUDButtonClicked";
inline constexpr std::string_view PERSISTENT_HUD_COACH_MOMENT = "PersistentHUDCoachMoment";
inline constexpr std::string_view PERSISTENT_HUD_COACH_APPEAR = "PersistentHUDCoachAppear";
inline constexpr std::string_view PERSISTENT_HUD_COACH_HIDE = "PersistentHUDCoachHide";

// The data store, whose mediator documents the bodies.
inline constexpr std::string_view DATA_MANAGER_GET_ALL_TEAMS = "DataManagerGetAllTeams";
inline constexpr std::string_view DATA_MANAGER_ALL_TEAMS_RETRIEVED = "DataManagerAllTeamsRetrieved";
inline constexpr std::string_view DATA_MANAGER_SET_USER_DATA = "DataManagerSetUserData";
inline constexpr std::string_view DATA_MANAGER_GET_USER_DATA = "DataManagerGetUserData";
inline constexpr std::string_view DATA_MANAGER_USER_DATA_RETRIEVED = "DataManagerUserDataRetrieved";
inline constexpr std::string_view DATA_MANAGER_SET_PARENT_DATA = "DataManagerSetParentData";
inline constexpr std::string_view DATA_MANAGER_GET_PARENT_DATA = "DataManagerGetParentData";
inline constexpr std::string_view DATA_MANAGER_PARENT_DATA_RETRIEVED = "DataManagerParentDataRetrieved";
inline constexpr std::string_view DATA_MANAGER_SET_TEACHER_DATA = "DataManagerSetTeacherData";
inline constexpr std::string_view DATA_MANAGER_GET_TEACHER_DATA = "DataManagerGetTeacherData";
inline constexpr std::string_view DATA_MANAGER_TEACHER_DATA_RETRIEVED = "DataManagerTeacherDataRetrieved";
inline constexpr std::string_view DATA_MANAGER_ADD_FITNESS_ASSESSMENT = "DataManagerAddFitnessAssessment";
inline constexpr std::string_view DATA_MANAGER_ADD_CHILD_ACTIVITY = "DataManagerAddChildActivity";
inline constexpr std::string_view DATA_MANAGER_UPDATE_ACTIVITY_PLAN = "DataManagerUpdateActivityPlan";
inline constexpr std::string_view DATA_MANAGER_SET_ACTIVITY_PLAN_COMPLETE = "DataManagerSetActivityPlanComplete";
inline constexpr std::string_view DATA_MANAGER_SET_CHILD_ACCOUNT_LAST_UPDATED = "DataManagerSetChildAccountLastUpdated";
inline constexpr std::string_view DATA_MANAGER_CLEAR_CACHED_GROUP_ACTIVITIES = "DataManagerClearCachedGroupActivities";
inline constexpr std::string_view DATA_MANAGER_CLEAR_CACHED_GROUP_SESSIONS = "DataManagerClearCachedGroupSessions";
inline constexpr std::string_view DATA_MANAGER_CLEAR_CACHED_GROUPS_TO_DELETE = "DataManagerClearCachedGroupsToDelete";
inline constexpr std::string_view DATA_MANAGER_CLEAR_CACHED_USER_ACTIVITIES = "DataManagerClearCachedUserActivities";
inline constexpr std::string_view DATA_MANAGER_CLEAR_CACHED_USER_ASSESSMENTS = "DataManagerClearCachedUserAssessments";
inline constexpr std::string_view DATA_MANAGER_UPDATE_USER_ID = "DataManagerUpdateUserId";
inline constexpr std::string_view DATA_MANAGER_ADD_GROUP_ACTIVITY = "DataManagerAddGroupActivity";
inline constexpr std::string_view DATA_MANAGER_ADD_GROUP_SESSION = "DataManagerAddGroupSession";
inline constexpr std::string_view DATA_MANAGER_DELETE_GROUP = "DataManagerDeleteGroup";
inline constexpr std::string_view DATA_MANAGER_GET_EXPORT_DATA = "DataManagerGetExportData";
// The text is shorter than the constant suggests: it lacks the word Data, which the import
// counterpart below keeps.
inline constexpr std::string_view DATA_MANAGER_EXPORT_DATA_RETRIEVED = "DataManagerExportRetrieved";
inline constexpr std::string_view DATA_MANAGER_SET_IMPORT_DATA = "DataManagerSetImportData";
inline constexpr std::string_view DATA_MANAGER_IMPORT_DATA_RETRIEVED = "DataManagerImportDataRetrieved";
inline constexpr std::string_view DATA_MANAGER_DELETE_ALL_USER_DATA = "DataManagerDeleteAllUserData";
inline constexpr std::string_view DATA_MANAGER_ADD_GROUP_TO_USER = "DataManagerAddGroupToUser";
inline constexpr std::string_view DATA_MANAGER_CLEAR_ALL_GROUPS_FOR_USER = "DataManagerClearAllGroupsForUser";
inline constexpr std::string_view DATA_MANAGER_UPDATE_USER_NICKNAME = "DataManagerUpdateUserNickname";
// The five REMOVE_CACHED names are the singular counterparts of the five CLEAR_CACHED names above,
// UserActivity here against UserActivities there. Putting one in place of the other still
// compiles, so check the verb as well as the noun.
inline constexpr std::string_view DATA_MANAGER_REMOVE_CACHED_USER_ACTIVITY = "DataManagerRemoveCachedUserActivity";
inline constexpr std::string_view DATA_MANAGER_REMOVE_CACHED_USER_ASSESSMENT = "DataManagerRemoveCachedUserAssessment";
inline constexpr std::string_view DATA_MANAGER_REMOVE_CACHED_GROUP_ACTIVITY = "DataManagerRemoveCachedGroupActivity";
inline constexpr std::string_view DATA_MANAGER_REMOVE_CACHED_GROUP_SESSION = "DataManagerRemoveCachedGroupSession";
inline constexpr std::string_view DATA_MANAGER_REMOVE_CACHED_GROUP_TO_DELETE = "DataManagerRemoveCachedGroupToDelete";
inline constexpr std::string_view DATA_MANAGER_CLEAR_GROUP_UPDATE_FLAG = "DataManagerClearGroupUpdateFlag";
inline constexpr std::string_view DATA_MANAGER_USER_ASSESSMENT_NOTIFICATION_SHOWN =
    "DataManagerUserAssessmentNotificationShown";

// Sync with the group-data service.
inline constexpr std::string_view REMOTE_DATA_MANAGER_SEND_DATA = "RemoteDataManagerSendData";
inline constexpr std::string_view REMOTE_DATA_MANAGER_CREATE_GROUP = "RemoteDataManagerCreateGroup";
// Success and failure have separate names, so whoever waits for the outcome has to listen for
// both.
inline constexpr std::string_view REMOTE_DATA_MANAGER_GROUP_CREATED = "RemoteDataManagerGroupCreated";
inline constexpr std::string_view REMOTE_DATA_MANAGER_GROUP_CREATE_FAILED = "RemoteDataManagerGroupCreateFailed";

} // namespace Notifications
} // namespace Quillon::Kinetra
