/*
 * Loads the teams from a SQLite file and keeps them in memory. Check replaces the file with the
 * built-in copy if its version is too old or a query on it fails. It belongs before the first call
 * of Teams, which reads the file once and then keeps that result, even an empty one.
 */
#include "data/store/team_database.h"

#include "engine/core/text.h"
#include "engine/io/files.h"
#include "frame/rdebug.h"

#include <sqlite3.h>

namespace Quillon::Kinetra {
namespace {

constexpr const char* RESOURCE = "data/SQLiteKinetra";
constexpr const char* TEAM_TABLE = "TeamData";
// The order matters: Teams passes the eight columns by position to the members of TeamData.
constexpr const char* TEAM_COLUMNS = "Name, Abbreviation, BackgroundHex, AccentHex, AvatarPrimaryColorHex, "
                                     "AvatarSecondaryColorHex, RoomPrimaryColorHex, RoomSecondaryColorHex";

// Gives none if the statement fails, even after some rows. A NULL cell becomes an empty string, so
// each row has as many cells as columns were selected.
std::optional<std::vector<std::vector<std::string>>> Query(sqlite3* pDatabase, const std::string& pSql) {
    std::vector<std::vector<std::string>> rows;
    const auto addRow = [](void* pRows, int pCount, char** pValues, char**) {
        auto& row = static_cast<decltype(rows)*>(pRows)->emplace_back();
        for (int column = 0; column < pCount; ++column)
            row.emplace_back(pValues[column] ? pValues[column] : "");
        return SQLITE_OK;
    };
    if (sqlite3_exec(pDatabase, pSql.c_str(), addRow, &rows, nullptr) != SQLITE_OK)
        return std::nullopt;
    return rows;
}

} // namespace

void TeamDatabase::Check() const {
    if (IsCurrent()) {
        RDebug::Log(fmt::format("Database version '{}'", DatabaseData::LATEST_VERSION));
        return;
    }
    const std::optional<std::string> bytes = Files::ReadResource(RESOURCE);
    if (!bytes)
        RDebug::LogError("The built-in team database is missing");
    else if (const auto result = Files::WriteNow(_sqlDatabasePath, *bytes); !result)
        RDebug::LogError(fmt::format("The team database could not be copied: {}", result.error));
}

bool TeamDatabase::IsCurrent() const {
    const auto versions = GetDatabaseTableData("DatabaseData", "Version");
    // Only the first row counts, and a newer version than LATEST_VERSION is accepted too. The test
    // for empty must come before front().
    return versions && !versions->empty() && Text::ToInt(versions->front().front()) >= DatabaseData::LATEST_VERSION &&
           GetDatabaseTableData(TEAM_TABLE, TEAM_COLUMNS);
}

const TeamList& TeamDatabase::Teams() {
    if (!_teamData) {
        _teamData.emplace();
        for (const Row& row : GetDatabaseTableData(TEAM_TABLE, TEAM_COLUMNS).value_or(std::vector<Row>()))
            _teamData->push_back(
                std::make_shared<TeamData>(TeamData{row[0], row[1], row[2], row[3], row[4], row[5], row[6], row[7]}));
    }
    return *_teamData;
}

std::optional<std::vector<TeamDatabase::Row>> TeamDatabase::GetDatabaseTableData(const char* pTable,
                                                                                 const char* pColumns) const {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(_sqlDatabasePath.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
    // SQLite can hand out a handle even when opening fails, so the handle gets its owner before
    // the status is checked.
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database(opened, sqlite3_close);
    if (status != SQLITE_OK)
        return std::nullopt;

    const auto columns = Query(opened, fmt::format("PRAGMA table_info({})", pTable));
    if (columns && !columns->empty())
        return Query(opened, fmt::format("SELECT {} FROM {}", pColumns, pTable));
    if (columns)
        RDebug::LogWarning(fmt::format("No database table for the type '{}'", pTable));
    return columns;
}

} // namespace Quillon::Kinetra
