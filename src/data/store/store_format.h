#pragma once

#include "data/records.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillon::Kinetra {

/// The store file's text: one compact JSON object whose members are {"__type": ..., "value": ...}.
/// A key is decoded only when it is asked for, and the others keep their text as it is.
class StoreDocument {
public:
    static constexpr std::string_view USERS = "Users";
    static constexpr std::string_view PARENT_DATA = "ParentData";
    static constexpr std::string_view TEACHER_DATA = "TeacherData";

    /// Splits a file into its keys. Of a broken file, gives the keys before the break and is not IsWhole().
    static StoreDocument Parse(std::string_view pText);

    bool IsWhole() const { return _isWhole; }
    std::string Text() const;

    std::vector<std::string> Keys() const;
    bool Has(std::string_view pKey) const;
    void Delete(std::string_view pKey);
    /// The same document with no key but one.
    StoreDocument Only(std::string_view pKey) const;
    /// Leaves out what cannot be decoded: each profile, child record or group that does not read, and a key that does
    /// not read without them. Says whether there was any.
    bool DropUnreadable();

    /// A missing key gives an empty value. These throw RecordJson::FormatError.
    UserList Users() const;
    ParentDataModel ParentData() const;
    TeacherDataModel TeacherData() const;

    /// Puts the key first. A profile's first save then gives the profile its starting celebrations.
    void Put(const UserList& pUsers);
    void Put(const ParentDataModel& pParent);
    void Put(const TeacherDataModel& pTeacher);

private:
    struct Entry {
        std::string key;
        std::string text;
    };

    template <class T>
    T Decode(std::string_view pKey) const;
    /// Of a key that does not decode, keeps what pKeepReadable leaves of its value if that decodes; else deletes it.
    /// Says whether the key did not decode.
    template <class T>
    bool Salvage(std::string_view pKey, const std::function<void(nlohmann::json&)>& pKeepReadable);
    void PutText(std::string_view pKey, std::string_view pType, std::string_view pValue);

    std::vector<Entry> _entries;
    bool _isWhole = true;
};

} // namespace Quillon::Kinetra
