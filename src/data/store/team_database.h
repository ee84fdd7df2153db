#pragma once

#include "data/team_data.h"

#include <filesystem>
#include <optional>

namespace Quillon::Kinetra {

/// The device's copy of the read-only content database.
class TeamDatabase {
public:
    static constexpr const char* NAME = "SQLiteKinetra.db3";

    explicit TeamDatabase(const std::filesystem::path& pFolder) : _sqlDatabasePath(pFolder / NAME) {}

    /// Copies the built-in database over one that is missing, outdated or unreadable.
    void Check() const;
    /// Reads the table on first use.
    const TeamList& Teams();

private:
    using Row = std::vector<std::string>;

    /// None when the file cannot be read; no rows when it lacks the table.
    std::optional<std::vector<Row>> GetDatabaseTableData(const char* pTable, const char* pColumns) const;
    bool IsCurrent() const;

    std::filesystem::path _sqlDatabasePath;
    std::optional<TeamList> _teamData;
};

} // namespace Quillon::Kinetra
