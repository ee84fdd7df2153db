#pragma once

#include "data/records.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <concepts>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <utility>

/// Maps records to and from JSON. A record takes part by specialising Keys, which serves both directions.
namespace Quillon::Kinetra::RecordJson {

/// The text is not JSON, or not of the record's shape. The message never quotes the text, which may hold a passcode.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Has `static void Visit(auto& pRecord, auto&& pVisit)`, which calls pVisit(key, field) in written order.
template <class Record>
struct Keys;

/// Marks a list that is written as null when it is empty, as a list that was never made is.
template <class List>
struct NullIfEmpty {
    List& list;
};
template <class List>
NullIfEmpty(List&) -> NullIfEmpty<List>;

int64_t ToTicks(const FileTime& pTime);
int64_t ToTicks(const ClockTime& pTime);
FileTime ToFileTime(int64_t pTicks);
ClockTime ToClockTime(int64_t pTicks);

/// Writes compact JSON straight into a string; a document tree would double the cost of every save.
class Writer {
public:
    std::string Take() { return std::move(_text); }

    void Write(bool pValue) { _text += pValue ? "true" : "false"; }
    void Write(int pValue) { Write(int64_t{pValue}); }
    void Write(int64_t pValue);
    void Write(double pValue) { fmt::format_to(std::back_inserter(_text), "{}", pValue); }
    void Write(const std::string& pValue) { Quote(pValue); }
    void Write(const FileTime& pValue) { Write(ToTicks(pValue)); }
    void Write(const ClockTime& pValue);
    void Write(const std::map<std::string, int64_t>& pValue);

    template <class T>
    void Write(const std::vector<T>& pList) {
        _text += '[';
        for (const T& element : pList) {
            Separate();
            if constexpr (std::is_same_v<T, std::string>)
                Quote(element);
            else
                Write(element);
        }
        _text += ']';
    }

    template <class T>
    void Write(NullIfEmpty<const std::vector<T>> pList) {
        if (pList.list.empty())
            _text += "null";
        else
            Write(pList.list);
    }

    template <class T>
    void Write(const std::shared_ptr<T>& pValue) {
        Write(*pValue);
    }

    template <class T>
    void Write(const T& pValue) {
        if constexpr (std::is_enum_v<T>) {
            Write(static_cast<int>(pValue));
        } else {
            _text += '{';
            Keys<T>::Visit(pValue, [this](std::string_view pKey, const auto& pField) { Member(pKey, pField); });
            _text += '}';
        }
    }

private:
    template <class T>
    void Member(std::string_view pKey, const T& pField) {
        Separate();
        _text.append("\"").append(pKey).append("\":");
        Write(pField);
    }

    template <class T>
    void Member(std::string_view pKey, const std::optional<T>& pField) {
        if (pField)
            Member(pKey, *pField);
    }

    void Separate();
    void Quote(const std::string& pValue);

    std::string _text;
};

/// Skips unknown members, and leaves a field alone when its member is absent or null. Throws FormatError.
class Reader {
public:
    using Json = nlohmann::json;

    static Json Parse(std::string_view pText);

    static void Read(const Json& pJson, bool& pValue);
    static void Read(const Json& pJson, int& pValue);
    static void Read(const Json& pJson, int64_t& pValue);
    static void Read(const Json& pJson, float& pValue);
    static void Read(const Json& pJson, double& pValue);
    static void Read(const Json& pJson, std::string& pValue);

    static void Read(const Json& pJson, FileTime& pValue);
    static void Read(const Json& pJson, ClockTime& pValue);
    static void Read(const Json& pJson, std::map<std::string, int64_t>& pValue);

    template <class T>
    static void Read(const Json& pJson, std::vector<T>& pList) {
        Expect(pJson.is_array(), "a list");
        pList.reserve(pJson.size());
        for (const Json& element : pJson)
            Read(element, pList.emplace_back());
    }

    template <class T>
    static void Read(const Json& pJson, NullIfEmpty<std::vector<T>> pList) {
        Read(pJson, pList.list);
    }

    template <class T>
    static void Read(const Json& pJson, std::optional<T>& pValue) {
        Read(pJson, pValue.emplace());
    }

    template <class T>
    static void Read(const Json& pJson, std::shared_ptr<T>& pValue) {
        pValue = std::make_shared<T>();
        Read(pJson, *pValue);
    }

    template <class T>
    static void Read(const Json& pJson, T& pValue) {
        if constexpr (std::is_enum_v<T>) {
            int number = 0;
            Read(pJson, number);
            pValue = static_cast<T>(number);
        } else {
            Expect(pJson.is_object(), "a record");
            Keys<T>::Visit(pValue, [&](std::string_view pKey, auto&& pField) { Member(pJson, pKey, pField); });
        }
    }

    template <class T>
    static void Member(const Json& pObject, std::string_view pKey, T& pField) {
        if (const auto found = pObject.find(pKey); found != pObject.end() && !found->is_null())
            Read(*found, pField);
    }

    static void Expect(bool pHolds, const char* pWhat);
};

template <class T>
std::string ToJson(const T& pValue) {
    Writer writer;
    writer.Write(pValue);
    return writer.Take();
}

/// Throws FormatError.
template <class T>
T FromJson(std::string_view pText) {
    T value{};
    Reader::Read(Reader::Parse(pText), value);
    return value;
}

} // namespace Quillon::Kinetra::RecordJson
