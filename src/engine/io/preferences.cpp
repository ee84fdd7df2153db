/*
 * Keeps all flags in one JSON object in memory, read from the file when the store is made. Getters
 * look only there, and a setter that changes a value writes the whole object out. A failed write
 * leaves a mark that SaveAgain acts on.
 */
#include "engine/io/preferences.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/io/files.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace Quillon::Preferences {
namespace {

using Json = nlohmann::json;

struct Store {
    Store() {
        // A missing or damaged file parses to a discarded value rather than throwing; it becomes
        // an empty object here, as lookups by key need one.
        if (!values.is_object())
            values = Json::object();
    }

    void Save() {
        const auto result = Files::Write(file, values.dump(1, ' ', false, Json::error_handler_t::replace));
        // Told once for each time that writes stop working.
        if (!result && !std::exchange(unsaved, true))
            Log::Error(result.error);
        else if (result)
            unsaved = false;
    }

    void Set(std::string_view pKey, Json pValue) {
        // A new key starts as null and so differs from the value; setting 3 over 3 writes nothing.
        if (Json& stored = values[std::string(pKey)]; stored != pValue) {
            stored = std::move(pValue);
            Save();
        }
    }

    std::filesystem::path file = Files::DataFolder() / "preferences.json";
    bool unsaved = false;
    // Must stay below the file member, which its initialiser reads.
    Json values = Json::parse(Files::Read(file).value_or(""), nullptr, false);
};

PerRun<Store> s_Store;

Json Find(std::string_view pKey) {
    return s_Store->values.value(std::string(pKey), Json());
}

} // namespace

bool HasKey(std::string_view pKey) {
    return !Find(pKey).is_null();
}

int GetInt(std::string_view pKey, int pDefault) {
    const Json value = Find(pKey);
    // A value of another type, such as "5" or 5.0, gives the default.
    return value.is_number_integer() ? value.get<int>() : pDefault;
}

std::string GetString(std::string_view pKey, std::string_view pDefault) {
    const Json value = Find(pKey);
    return value.is_string() ? value.get<std::string>() : std::string(pDefault);
}

void SetInt(std::string_view pKey, int pValue) {
    s_Store->Set(pKey, pValue);
}

void SetString(std::string_view pKey, std::string_view pValue) {
    s_Store->Set(pKey, std::string(pValue));
}

void SaveAgain() {
    if (s_Store->unsaved)
        s_Store->Save();
}

} // namespace Quillon::Preferences
