/*
 * Splits the store's text into keys with the raw text of their objects, and turns a key into
 * records or back only when a caller asks. Parse finds the borders with Scanner and hands a value
 * that is cut off to WholePartReader. DropUnreadable has to run before Users, ParentData or
 * TeacherData can be called on a damaged key without a throw; it repairs through Salvage, which
 * writes back through Put. Text joins the entries again, so a whole key that was never put comes
 * out with the text it came in with.
 */
#include "data/store/store_format.h"

#include "data/store/profile_check.h"
#include "data/store/stored_keys.h"
#include "engine/core/random.h"
#include "frame/constants.h"

#include <algorithm>

namespace Quillon::Kinetra {
namespace {

/// Finds where the members of a JSON object begin and end, without decoding them.
class Scanner {
public:
    explicit Scanner(std::string_view pText) : _text(pText) {}

    // Also skips whitespace, which Take and Rest rely on before they use _at. The search gives
    // npos when nothing else is left, and min turns that into the text's size.
    bool AtEnd() {
        _at = std::min(_text.find_first_not_of(" \t\r\n", _at), _text.size());
        return _at == _text.size();
    }

    /// What is left of the text.
    std::string_view Rest() {
        AtEnd();
        return _text.substr(_at);
    }

    // A character that does not match stays unread, so the caller can try another: Parse asks for
    // '}' and then for ','.
    bool Take(char pChar) {
        const bool found = !AtEnd() && _text[_at] == pChar;
        _at += found;
        return found;
    }

    /// A string's text between its quotes, escapes included.
    std::optional<std::string_view> TakeString() {
        if (!Take('"'))
            return std::nullopt;
        for (const size_t start = _at; _at < _text.size(); ++_at) {
            if (_text[_at] == '"')
                return _text.substr(start, _at++ - start);
            // Steps over the character after a backslash, so that an escaped quote does not end
            // the string.
            _at += _text[_at] == '\\';
        }
        return std::nullopt;
    }

    /// An object's text with its braces.
    std::optional<std::string_view> TakeObject() {
        if (!Take('{'))
            return std::nullopt;
        const size_t start = _at - 1;
        for (int depth = 1; _at < _text.size();) {
            const char next = _text[_at];
            // Braces inside a string must not count, so the string is taken in one go. One that
            // never ends uses up the text and so ends the loop.
            if (next == '"') {
                TakeString();
                continue;
            }
            ++_at;
            // For {"a":{}} the depth goes 1, 2, 1, 0. Square brackets are not looked at, so an
            // object that is found here may still fail to decode.
            depth += (next == '{') - (next == '}');
            if (depth == 0)
                return _text.substr(start, _at - start);
        }
        return std::nullopt;
    }

private:
    std::string_view _text;
    size_t _at = 0;
};

using RecordJson::Reader;
using Json = Reader::Json;

/// Reads the beginning of a value whose text is cut off, and keeps what ends before the cut: a list keeps its whole
/// elements, and an object its whole members and, of a member that the cut runs through, what that keeps in turn.
class WholePartReader final : public nlohmann::json_sax<Json> {
public:
    static std::optional<Json> Read(std::string_view pText) {
        WholePartReader reader;
        // The result is ignored because a failure is expected: the text is cut off, and what was
        // built until then is the answer.
        Json::sax_parse(pText, &reader);
        return reader._root;
    }

    bool null() override { return Add(nullptr); }
    bool boolean(bool pValue) override { return Add(pValue); }
    bool number_integer(number_integer_t pValue) override { return AddNumber(pValue); }
    bool number_unsigned(number_unsigned_t pValue) override { return AddNumber(pValue); }
    bool number_float(number_float_t pValue, const string_t&) override { return AddNumber(pValue); }
    bool string(string_t& pValue) override { return Add(pValue); }
    bool binary(binary_t& pValue) override { return Add(Json::binary(pValue)); }
    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool key(string_t& pKey) override {
        _key = pKey;
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_array() override { return Close(); }

    // Works from the innermost container outwards, because dropping an element also destroys the
    // open containers inside it. For {"value":[{"a":1},{"b":2 the number goes first, then the
    // second element as the cut runs through it, which leaves {"value":[{"a":1}]}. The innermost
    // container is not dropped from its own list's point of view unless that list is open around
    // it.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        // A number at the cut may have lost digits.
        if (_lastWasNumber && !_open.empty())
            DropLast(*_open.back());
        // An element that the cut runs through is left out, whatever it held; a member keeps what it can.
        for (size_t depth = _open.size(); depth-- > 1;)
            if (_open[depth - 1]->is_array())
                DropLast(*_open[depth - 1]);
        return false;
    }

private:
    void DropLast(Json& pContainer) {
        if (pContainer.is_array() && !pContainer.empty())
            pContainer.erase(pContainer.size() - 1);
        else if (pContainer.is_object())
            pContainer.erase(_key);
    }
    // Puts a value into the innermost open container, or makes it the root, and returns where it
    // now lies. In an object it goes under the last key read, and a repeated key replaces the
    // earlier value.
    Json* Attach(Json pValue) {
        _lastWasNumber = false;
        if (_open.empty()) {
            _root = std::move(pValue);
            return &*_root;
        }
        Json& container = *_open.back();
        if (container.is_array()) {
            container.push_back(std::move(pValue));
            return &container.back();
        }
        return &(container[_key] = std::move(pValue));
    }
    bool Add(Json pValue) {
        Attach(std::move(pValue));
        return true;
    }
    bool AddNumber(Json pValue) {
        Attach(std::move(pValue));
        _lastWasNumber = true;
        return true;
    }
    // A container's place stays put while it is open, since only the innermost one grows.
    bool Open(Json pContainer) {
        // Attach must run before the push, since it looks for the parent at the back of _open.
        _open.push_back(Attach(std::move(pContainer)));
        return true;
    }
    bool Close() {
        _open.pop_back();
        // A number inside a container that has closed is complete. Without this, [{"a":1} would
        // lose its only element at the cut.
        _lastWasNumber = false;
        return true;
    }

    std::optional<Json> _root;
    std::vector<Json*> _open;
    std::string _key;
    bool _lastWasNumber = false;
};

/// Leaves out the elements of a list that cannot be read as T. Anything but a list stays as it is.
template <class T>
void KeepReadable(Json& pList) {
    if (!pList.is_array())
        return;
    Json kept = Json::array();
    for (Json& element : pList) {
        try {
            // The probe only shows whether the element reads. What is kept is the element's own
            // JSON, in the old order.
            T probe{};
            Reader::Read(element, probe);
            kept.push_back(std::move(element));
        } catch (const RecordJson::FormatError&) {
        }
    }
    pList = std::move(kept);
}

// Only a list that is unset is granted; one that is there but empty stays empty. The selected
// celebration is picked from the same defaults that get unlocked.
void GrantStartingLists(UserData& pUser) {
    if (!pUser.UnlockedCelebrationsList) {
        pUser.CurrentSelectedCelebration = Random::Pick(Constants::DEFAULT_CELEBRATIONS);
        pUser.UnlockedCelebrationsList = Constants::DEFAULT_CELEBRATIONS;
    }
    if (!pUser.AchievementsToBeViewed)
        pUser.AchievementsToBeViewed.emplace();
}

} // namespace

// The document counts as whole only if the scan gets past the last brace with nothing but
// whitespace after it. Each early return keeps the entries found so far, and empty text gives
// none.
StoreDocument StoreDocument::Parse(std::string_view pText) {
    StoreDocument document;
    document._isWhole = false;
    Scanner scanner(pText);
    if (!scanner.Take('{'))
        return document;
    while (!scanner.Take('}')) {
        if (!document._entries.empty() && !scanner.Take(','))
            return document;
        const auto key = scanner.TakeString();
        // A repeated key counts as a break: the first one stays, and everything from the second on
        // is left out.
        if (!key || !scanner.Take(':') || document.Has(*key))
            return document;
        // Taken before TakeObject, which moves the scanner on even when it finds no end.
        const std::string_view rest = scanner.Rest();
        const auto text = scanner.TakeObject();
        if (!text) {
            // Cut off inside this key: what ends before the cut is kept, for the mend to read what it can of it.
            if (const std::optional<Json> part = WholePartReader::Read(rest); part && part->is_object())
                document._entries.push_back({std::string(*key), part->dump()});
            return document;
        }
        document._entries.push_back({std::string(*key), std::string(*text)});
    }
    document._isWhole = scanner.AtEnd();
    return document;
}

// Keys go back without escaping, because Parse keeps them with their escapes.
std::string StoreDocument::Text() const {
    std::string text = "{";
    for (const Entry& entry : _entries)
        text.append(text.size() > 1 ? ",\"" : "\"").append(entry.key).append("\":").append(entry.text);
    text += '}';
    return text;
}

std::vector<std::string> StoreDocument::Keys() const {
    std::vector<std::string> keys;
    std::ranges::transform(_entries, std::back_inserter(keys), &Entry::key);
    return keys;
}

bool StoreDocument::Has(std::string_view pKey) const {
    return std::ranges::find(_entries, pKey, &Entry::key) != _entries.end();
}

void StoreDocument::Delete(std::string_view pKey) {
    std::erase_if(_entries, [&](const Entry& pEntry) { return pEntry.key == pKey; });
}

StoreDocument StoreDocument::Only(std::string_view pKey) const {
    StoreDocument reduced = *this;
    std::erase_if(reduced._entries, [&](const Entry& pEntry) { return pEntry.key != pKey; });
    return reduced;
}

// A missing key gives T{}, but a key whose text has no "value" is an error.
template <class T>
T StoreDocument::Decode(std::string_view pKey) const {
    T value{};
    if (const auto entry = std::ranges::find(_entries, pKey, &Entry::key); entry != _entries.end()) {
        const Reader::Json json = Reader::Parse(entry->text);
        Reader::Expect(json.contains("value"), "a value");
        Reader::Member(json, "value", value);
    }
    return value;
}

// The first decode is only a test, so a key that reads keeps its text unchanged. Otherwise the
// filter works on the parsed value in place, and the second decode sees what is left: of three
// profiles with an unreadable second one, two are put back. Put and Delete both end the life of
// entry, so nothing may use it after them.
template <class T>
bool StoreDocument::Salvage(std::string_view pKey, const std::function<void(Json&)>& pKeepReadable) {
    const auto entry = std::ranges::find(_entries, pKey, &Entry::key);
    if (entry == _entries.end())
        return false;
    try {
        Decode<T>(pKey);
        return false;
    } catch (const RecordJson::FormatError&) {
    }
    try {
        Json json = Reader::Parse(entry->text);
        Reader::Expect(json.is_object() && json.contains("value"), "a value");
        Json& value = json["value"];
        if (!value.is_null())
            pKeepReadable(value);
        T salvaged{};
        Reader::Member(json, "value", salvaged);
        Put(salvaged);
    } catch (const RecordJson::FormatError&) {
        Delete(pKey);
    }
    return true;
}

// The salvage comes first so that ParentData and Users below find keys that decode. With |= each
// Salvage runs whatever the earlier ones found, which || would not do. StoreFile::Read moves the
// old file aside when this returns true.
bool StoreDocument::DropUnreadable() {
    bool dropped = Salvage<UserList>(USERS, [](Json& pUsers) { KeepReadable<UserData>(pUsers); });
    dropped |= Salvage<ParentDataModel>(PARENT_DATA, [](Json& pParent) {
        if (pParent.is_object() && pParent.contains("ChildData"))
            KeepReadable<ChildDataModel>(pParent["ChildData"]);
    });
    dropped |= Salvage<TeacherDataModel>(TEACHER_DATA, [](Json& pTeacher) {
        if (pTeacher.is_object() && pTeacher.contains("Groups"))
            KeepReadable<TeacherGroupDataModel>(pTeacher["Groups"]);
        if (pTeacher.is_object() && pTeacher.contains("GroupsToDelete"))
            KeepReadable<std::string>(pTeacher["GroupsToDelete"]);
    });
    // A parent's account that lost its passcode is no account: nobody could pass the gate.
    if (Has(PARENT_DATA)) {
        ParentDataModel parent = ParentData();
        if (parent.Initialized && parent.Passcode.empty()) {
            parent.Initialized = false;
            Put(parent);
            dropped = true;
        }
    }
    // A profile that no slot can hold is damage too, so that the file as it was is kept.
    if (Has(USERS)) {
        UserList users = Users();
        if (DropUnreachable(users) > 0) {
            Put(users);
            dropped = true;
        }
    }
    return dropped;
}

UserList StoreDocument::Users() const {
    return Decode<UserList>(USERS);
}

ParentDataModel StoreDocument::ParentData() const {
    return Decode<ParentDataModel>(PARENT_DATA);
}

TeacherDataModel StoreDocument::TeacherData() const {
    return Decode<TeacherDataModel>(TEACHER_DATA);
}

// The text is made before the lists are granted, so this save still lacks them and the caller's
// records carry them into the next one. Every pointer must be set, as each is dereferenced.
void StoreDocument::Put(const UserList& pUsers) {
    PutText(USERS, "UserList", RecordJson::ToJson(pUsers));
    for (const UserDataPtr& user : pUsers)
        GrantStartingLists(*user);
}

void StoreDocument::Put(const ParentDataModel& pParent) {
    PutText(PARENT_DATA, "ParentDataModel", RecordJson::ToJson(pParent));
}

void StoreDocument::Put(const TeacherDataModel& pTeacher) {
    PutText(TEACHER_DATA, "TeacherDataModel", RecordJson::ToJson(pTeacher));
}

// pValue is pasted in as it is and must already be JSON. The doubled braces are fmt's way to write
// a single one. pKey must not view an entry's own key, which Delete would destroy before it is
// copied.
void StoreDocument::PutText(std::string_view pKey, std::string_view pType, std::string_view pValue) {
    Delete(pKey);
    _entries.insert(_entries.begin(),
                    {std::string(pKey),
                     fmt::format(R"({{"__type":"Quillon.Kinetra.DataModels.{},Kinetra","value":{}}})", pType, pValue)});
}

} // namespace Quillon::Kinetra
