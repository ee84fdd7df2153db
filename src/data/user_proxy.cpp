/*
 * Reads and changes the active player's profile in memory, and hands it to the data manager to be
 * stored. Much of the access goes through member pointers: small tables turn an achievement or a
 * game into the field that holds its number, and Get and Set apply it to _user. Counter writes
 * also look for a newly earned tier, which queues the achievement and saves at once; the plain
 * setters leave saving to the caller. When a save fails, a popup tells the player once until a
 * later save works.
 */
#include "data/user_proxy.h"

#include "data/data_manager.h"
#include "data/id_list.h"
#include "engine/core/clock.h"
#include "frame/bus/mediator.h"
#include "frame/constants.h"
#include "frame/notifications.h"
#include "frame/popups/popup_modal.h"
#include "frame/rdebug.h"
#include "frame/views/view_manager.h"

#include <fmt/format.h>

namespace Quillon::Kinetra {
namespace {

using Defines::Achievements;
using IntField = int UserData::*;

constexpr Color DEFAULT_SKIN = Color::Bytes(250, 162, 126);
constexpr Color DEFAULT_HAIR = Color::Bytes(115, 68, 42);

/// Null for the achievements whose counts are computed.
IntField CounterOf(Achievements pAchievement) {
    switch (pAchievement) {
    case Achievements::TotalJumps: return &UserData::Total_Jumps;
    case Achievements::CoinsCollected: return &UserData::Total_Coins;
    case Achievements::DistanceRan: return &UserData::Total_Distance;
    case Achievements::StepsTaken: return &UserData::Total_Steps;
    case Achievements::TAGTimesPlayed: return &UserData::Total_TAG_Played;
    case Achievements::RLGLTimesPlayed: return &UserData::Total_RLGL_Played;
    case Achievements::CatchTimesPlayed: return &UserData::Total_Catch_Played;
    case Achievements::WorkoutsCompleted: return &UserData::Total_Workouts_Completed;
    case Achievements::DailyWorkoutsCompleted: return &UserData::Total_Daily_Workouts_Completed;
    case Achievements::SixStarWorkoutsCompleted: return &UserData::Total_6Star_Workouts_Completed;
    case Achievements::SelfReportingTasksReported: return &UserData::Total_Self_Reports_Made;
    case Achievements::KINETRAPointsEarned: return &UserData::Total_PlayPoints_Earned;
    case Achievements::ObstaclesDodged: return &UserData::Total_Obstacles_Dodged;
    case Achievements::BallsCaught: return &UserData::Total_Balls_Caught;
    case Achievements::GreenLights: return &UserData::Total_Green_Lights;
    // OutfitsUnlocked and CelebrationsUnlocked land here too. GetAchievementScore deals with both
    // before it asks for a field.
    default: return nullptr;
    }
}

struct GameFields {
    IntField level;
    IntField shownLevel;
    IntField highScore;
};

/// pAttempt words the warning for a key that is no game.
std::optional<GameFields> FieldsOf(GameID pGameId, const char* pAttempt) {
    switch (pGameId) {
    case GameID::Catch: return GameFields{&UserData::Game1, &UserData::Game1Shown, &UserData::HighScoreGame1};
    case GameID::RedLightGreenLight:
        return GameFields{&UserData::Game2, &UserData::Game2Shown, &UserData::HighScoreGame2};
    case GameID::Tag: return GameFields{&UserData::Game3, &UserData::Game3Shown, &UserData::HighScoreGame3};
    }
    RDebug::LogWarning(fmt::format("Trying to {} for the game {}, which is not defined.", pAttempt, EnumName(pGameId)));
    return std::nullopt;
}

// Counts each id once and leaves out the starting ones: ids 0, 1, 2, 2 with two defaults give 3 -
// 2 = 1. Both sizes become int before the subtraction, because an unsigned one would wrap for a
// list shorter than the defaults, such as the empty list of no player.
int CountBeyond(const std::vector<int>& pOwned, size_t pDefaults) {
    return std::max(0, static_cast<int>(IdList::Distinct(pOwned).size()) - static_cast<int>(pDefaults));
}

} // namespace

void UserProxy::SetUser(UserDataPtr pUserData) {
    if (pUserData) {
        // The exchange clears the flags, so that only one player inherits them. A profile that was
        // already muted stays muted. With a null user the flags wait for the next player.
        pUserData->Music |= std::exchange(*NoUserAudio::s_MusicMuted, false);
        pUserData->Sound |= std::exchange(*NoUserAudio::s_SoundMuted, false);
    }
    _user = std::move(pUserData);
    TempUser = false;
}

void UserProxy::Save() {
    if (!_user || _user->IsTempUser)
        return;
    if (!DataManager::Saves([this] { SendNotification(Notifications::DATA_MANAGER_SET_USER_DATA, _user); }))
        TellOfFailedSave(DataManager::Instance().LastFailure());
}

void UserProxy::TellOfFailedSave(const Files::WriteResult& pFailure) {
    constexpr ViewName GAMES[] = {ViewName::ViewGameTag, ViewName::ViewGameCatch, ViewName::ViewGameRedLightGreenLight};
    const int savesDone = DataManager::Instance().SavesDone();
    // The count of working saves marks which run of failures was announced. If the child was told
    // at count 7, further failures at 7 stay silent; a working save makes it 8, and the next
    // failure is told again. Returning during a game records nothing, so a failure after the game
    // can still bring the popup.
    if (_toldOfFailedSave == savesDone || std::ranges::count(GAMES, ViewManager::CurrentViewName()) > 0)
        return;
    _toldOfFailedSave = savesDone;
    // The app tries again every half minute and as it closes, so "as soon as" holds.
    const char* text = pFailure.NoRoom()
                           ? "This device is too full to save your points, costumes and workouts. Please ask a "
                             "grown-up to make some space on it. Leave the app open, and everything is saved as soon "
                             "as there is room."
                           : "This device would not let the app save your points, costumes and workouts. Please ask a "
                             "grown-up to look at it. Leave the app open, and everything is saved as soon as the "
                             "device lets it.";
    Mediator::RequestPopup(std::make_shared<PopupModalToken>(PopupName::PopupModal, nullptr, false,
                                                             "YOUR PROGRESS IS NOT SAVED YET", text, "Okay"));
}

UserSkills UserProxy::Skills() const {
    return {
        {SpeedLevel(), SpeedProgress()}, {BalanceLevel(), BalanceProgress()}, {StrengthLevel(), StrengthProgress()}};
}

AvatarAppearance UserProxy::GetUserAppearance() const {
    return AppearanceOf(_user ? *_user : UserData());
}

AvatarAppearance AppearanceOf(const UserData& pUser) {
    AvatarAppearance appearance;
    appearance.Outfit = pUser.Outfit.empty() ? "Kinetra" : pUser.Outfit;
    appearance.Gender = pUser.Gender.empty() ? "Girl" : pUser.Gender;
    appearance.SkinTone = Color::Parse(pUser.SkinTone).value_or(DEFAULT_SKIN);
    appearance.HairColor = Color::Parse(pUser.HairColor).value_or(DEFAULT_HAIR);
    appearance.Team = pUser.Team;
    return appearance;
}

int UserProxy::TotaOutfitsUnlockedAllTime() const {
    return CountBeyond(GetPlayerOwnedOutfits(), Constants::DEFAULT_OUTFITS.size());
}

int UserProxy::TotalCelebrationsUnlockedAllTime() const {
    return CountBeyond(GetPlayerOwnedCelebrations(), Constants::DEFAULT_CELEBRATIONS.size());
}

int UserProxy::GetAchievementScore(Achievements pAchievement) const {
    if (pAchievement == Achievements::OutfitsUnlocked)
        return TotaOutfitsUnlockedAllTime();
    if (pAchievement == Achievements::CelebrationsUnlocked)
        return TotalCelebrationsUnlockedAllTime();
    const IntField counter = CounterOf(pAchievement);
    // Without a player a stored counter reads as 0, while -1 means that the value has no field.
    return counter ? Get(counter) : -1;
}

// The exchange writes the new value and hands back the old one, so the tier check gets both. Going
// from 90 to 100, the field already holds 100 when CheckAchievementValues compares 90 with 100 and
// perhaps saves. Pass only achievements that CounterOf has a field for, since its result is
// dereferenced.
void UserProxy::SetCounter(Achievements pAchievement, int pValue) {
    // The counter comes first, so that an achievement is never saved without the count that earned it.
    if (_user)
        CheckAchievementValues(std::exchange(*_user.*CounterOf(pAchievement), pValue), pValue, pAchievement);
}

void UserProxy::CheckAchievementValues(int pCurrentValue, int pNewValue, Achievements pAchievement) {
    if (IsTempUser() || !AchievementHelper::EarnedNewTier(pCurrentValue, pNewValue, pAchievement))
        return;
    std::vector<int> unseen = AchievementsToBeViewed();
    unseen.push_back(static_cast<int>(pAchievement));
    // Keeps one entry per achievement, even when several tiers are earned before the player looks.
    SetAchievementsToBeViewed(IdList::Distinct(unseen));
    SetHasNotificationAvailable(true);
    Save();
}

// Const, yet it can write to the profile: only the pointer is const here, not what it points to.
// That lets a getter fill in a new profile's list, which stays in memory until the next save.
void UserProxy::GrantDefaultOutfits() const {
    if (_user && _user->OwnedOutfitsString.empty())
        _user->OwnedOutfitsString = IdList::Join(Constants::DEFAULT_OUTFITS);
}

std::vector<int> UserProxy::GetPlayerOwnedOutfits() const {
    GrantDefaultOutfits();
    return IdList::Distinct(GetIds(&UserData::OwnedOutfitsString));
}

void UserProxy::UnlockOutfit(int pOutfitId) {
    // The defaults go in first. Otherwise the new id would make the list non-empty, and they would
    // never be granted.
    GrantDefaultOutfits();
    AddId(&UserData::OwnedOutfitsString, pOutfitId);
}

void UserProxy::UnlockCelebration(int pCelebrationID) {
    if (!_user)
        return;
    // A list that exists no longer gets the starting celebrations when it is saved.
    auto& owned = _user->UnlockedCelebrationsList;
    if (!owned)
        owned = Constants::DEFAULT_CELEBRATIONS;
    owned->push_back(pCelebrationID);
}

void UserProxy::AddAllUnlockables() {
    for (int id = 0; id < std::ssize(Defines::Outfits); ++id)
        UnlockOutfit(id);
    for (int id = 0; id < std::ssize(Defines::AvatarCelebrations); ++id)
        UnlockCelebration(id);
    Save();
}

std::vector<int> UserProxy::GetIds(std::string UserData::*pField) const {
    return IdList::Parse(Get(pField));
}

// Repeated ids are kept, so a reader that needs each id once applies Distinct, as
// GetPlayerOwnedOutfits does. Without a player the list is built and then dropped by Set.
void UserProxy::AddId(std::string UserData::*pField, int pId) {
    std::vector<int> ids = GetIds(pField);
    ids.push_back(pId);
    Set(pField, IdList::Join(ids));
}

int UserProxy::GetGameLevel(GameID pGameId) const {
    const auto fields = FieldsOf(pGameId, "retrieve a level");
    return fields ? Get(fields->level) : -1;
}

void UserProxy::SetGameLevel(GameID pGameId, int pLevel) {
    if (const auto fields = FieldsOf(pGameId, "set a level"))
        Set(fields->level, pLevel);
}

int UserProxy::GetShownLevel(GameID pGameId) const {
    const auto fields = FieldsOf(pGameId, "retrieve a level");
    return fields ? Get(fields->shownLevel) : -1;
}

void UserProxy::SetShownLevel(GameID pGameId, int pLevel) {
    if (const auto fields = FieldsOf(pGameId, "set a level"))
        Set(fields->shownLevel, pLevel);
}

int UserProxy::GetGameHighScore(GameID pGameId) const {
    const auto fields = FieldsOf(pGameId, "retrieve a high score");
    // An unknown game gives 0 here, not -1 as for the levels.
    return fields ? Get(fields->highScore) : 0;
}

void UserProxy::SetGameHighScore(GameID pGameId, int pHighScore) {
    if (const auto fields = FieldsOf(pGameId, "set a high score"))
        Set(fields->highScore, pHighScore);
}

bool UserProxy::IsPointMultiplierActive() const {
    const auto end = Get(&UserData::MultiplierTime);
    // An unset end counts as inactive, and so does the end moment itself.
    return end && *end > Time::UtcNow();
}

void UserProxy::SetMultiplierEndTime(const QDateTime& pEnd) {
    // A stored end of 10:30 is kept when 10:15 comes in and replaced by 10:45, so a shorter bonus
    // cannot cut a longer one.
    if (const auto end = Get(&UserData::MultiplierTime); !end || pEnd > *end)
        Set(&UserData::MultiplierTime, FileTime(pEnd));
}

bool CompletedPlanToday(const UserData& pUser) {
    // Compares with the start of the current day, not with 24 hours ago: a plan finished at 23:50
    // no longer counts at 00:10.
    return pUser.ActivityPlanLastCompleted && *pUser.ActivityPlanLastCompleted > Time::Today().startOfDay();
}

} // namespace Quillon::Kinetra
