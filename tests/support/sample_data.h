#pragma once

#include "data/records.h"

#include <filesystem>

/// Sample records for tests, benchmarks and the gallery. None of this needs a running app.
///     Sample::Seed(folder, {.users = {Sample::FullPlayer(0, now)}, .parent = Sample::Parent()});
namespace Quillon::Kinetra::Sample {

inline constexpr const char* PASSCODE = "2468";
inline constexpr const char* ZIPCODE = "12345";

/// Has made an avatar, chosen a team and seen the tours, and has done nothing else.
UserDataPtr NewPlayer(int pIndex = 0);
/// Has a nickname, unlocks, counters, skills, a plan, and full histories that lead up to pNow.
UserDataPtr FullPlayer(int pIndex, const QDateTime& pNow);
/// Six full players who all look different. Some nicknames have accents.
UserList SixPlayers(const QDateTime& pNow);

/// Registered, with PASSCODE and ZIPCODE. Give the time to keep assessment reminders from being due.
ParentDataModel Parent(const QDateTime& pLastReminder = {});
TeacherDataModel Teacher(int pGroupCount = 3);

struct Store {
    UserList users = {};
    std::optional<ParentDataModel> parent = {};
    std::optional<TeacherDataModel> teacher = {};
};

/// Writes the store file into a data folder, for the app to find when it starts.
void Seed(const std::filesystem::path& pDataFolder, const Store& pStore);
/// What a data folder's store file holds now.
Store Stored(const std::filesystem::path& pDataFolder);

} // namespace Quillon::Kinetra::Sample
