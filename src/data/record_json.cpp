/*
 * Turns times, numbers and texts into JSON and back for the record templates. Times travel as
 * ticks, 10,000 to the millisecond, counted from an epoch that differs between file and clock
 * times. The writer appends to one string and decides on commas from its last character. The
 * reader parses the whole text first, then checks each value's type and range before storing it,
 * and throws FormatError at the first that does not fit.
 */
#include "data/record_json.h"

#include <algorithm>
#include <limits>

namespace Quillon::Kinetra::RecordJson {
namespace {

constexpr int64_t TICKS_PER_MILLISECOND = 10'000;
// Milliseconds from each count's zero to 1970-01-01.
constexpr int64_t FILE_TIME_EPOCH = 11'644'473'600'000;
constexpr int64_t CLOCK_TIME_EPOCH = 62'135'596'800'000;
/// The last millisecond of the year 9999, since 1970.
constexpr int64_t LATEST_TIME = 253'402'300'799'999;

// The clamp keeps the sum from going negative and the product within 64 bits. One millisecond into
// 1970 with 5 extra ticks gives, as a file time, (1 + 11,644,473,600,000) * 10,000 + 5 =
// 116,444,736,000,010,005.
int64_t CountTicks(const QDateTime& pTime, int pExtraTicks, int64_t pEpoch) {
    if (!pTime.isValid())
        return 0;
    return (std::clamp<int64_t>(pTime.toMSecsSinceEpoch(), -pEpoch, LATEST_TIME) + pEpoch) * TICKS_PER_MILLISECOND +
           pExtraTicks;
}

StoredTime UtcFromTicks(int64_t pTicks, int64_t pEpoch) {
    // A negative count is taken as 0. 25,003 ticks split into 2 milliseconds and 5,003 extra
    // ticks, which CountTicks adds back.
    const int64_t ticks = std::max<int64_t>(pTicks, 0);
    StoredTime time =
        QDateTime::fromMSecsSinceEpoch(std::min(ticks / TICKS_PER_MILLISECOND - pEpoch, LATEST_TIME), Qt::UTC);
    time.extraTicks = static_cast<int>(ticks % TICKS_PER_MILLISECOND);
    return time;
}

} // namespace

int64_t ToTicks(const FileTime& pTime) {
    return CountTicks(pTime, pTime.extraTicks, FILE_TIME_EPOCH);
}

int64_t ToTicks(const ClockTime& pTime) {
    // Relabelling the reading as UTC keeps the zone's offset out: 14:30 is counted as 14:30 in any
    // zone.
    return CountTicks(QDateTime(pTime.date(), pTime.time(), Qt::UTC), pTime.extraTicks, CLOCK_TIME_EPOCH);
}

FileTime ToFileTime(int64_t pTicks) {
    const StoredTime utc = UtcFromTicks(pTicks, FILE_TIME_EPOCH);
    // Converting from a plain QDateTime leaves extraTicks at 0, so they are copied separately.
    FileTime time = static_cast<const QDateTime&>(utc);
    time.extraTicks = utc.extraTicks;
    return time;
}

ClockTime ToClockTime(int64_t pTicks) {
    if (pTicks <= 0)
        return {};
    const StoredTime reading = UtcFromTicks(pTicks, CLOCK_TIME_EPOCH);
    const QDateTime local(reading.date(), reading.time());
    // A reading that this zone's clock skips is kept as it stands.
    ClockTime time = local.isValid() && local.time() == reading.time() ? local : reading;
    time.extraTicks = reading.extraTicks;
    return time;
}

void Writer::Write(int64_t pValue) {
    const fmt::format_int digits(pValue);
    _text.append(digits.data(), digits.size());
}

void Writer::Write(const ClockTime& pValue) {
    _text += '{';
    Member("ticks", ToTicks(pValue));
    _text += '}';
}

void Writer::Write(const std::map<std::string, int64_t>& pValue) {
    _text += '{';
    for (const auto& [key, number] : pValue) {
        Separate();
        Quote(key);
        _text += ':';
        Write(number);
    }
    _text += '}';
}

void Writer::Separate() {
    // Needs an opening bracket already in the text, since back() is undefined on an empty string.
    // A text value ending in a brace causes no false match, because its closing quote comes last.
    if (_text.back() != '{' && _text.back() != '[')
        _text += ',';
}

void Writer::Quote(const std::string& pValue) {
    const auto isPlain = [](unsigned char pByte) {
        return pByte >= ' ' && pByte <= '~' && pByte != '"' && pByte != '\\';
    };
    if (std::ranges::all_of(pValue, isPlain))
        _text.append("\"").append(pValue).append("\"");
    else // Broken UTF-8 is replaced, or the whole file would not read back.
        _text += nlohmann::json(pValue).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

Reader::Json Reader::Parse(std::string_view pText) {
    Json json = Json::parse(pText, nullptr, false);
    Expect(!json.is_discarded(), "JSON");
    return json;
}

void Reader::Expect(bool pHolds, const char* pWhat) {
    if (!pHolds)
        throw FormatError(fmt::format("expected {}", pWhat));
}

void Reader::Read(const Json& pJson, bool& pValue) {
    Expect(pJson.is_boolean(), "true or false");
    pValue = pJson.get<bool>();
}

void Reader::Read(const Json& pJson, int& pValue) {
    // Reading 64 bits first lets 2,147,483,648 be refused rather than wrapped.
    int64_t wide = 0;
    Read(pJson, wide);
    Expect(std::in_range<int>(wide), "a 32-bit number");
    pValue = static_cast<int>(wide);
}

void Reader::Read(const Json& pJson, int64_t& pValue) {
    Expect(pJson.is_number_integer(), "a whole number");
    // The library holds non-negative whole numbers as unsigned, so one above
    // 9,223,372,036,854,775,807 would turn negative in the conversion below.
    Expect(!pJson.is_number_unsigned() || std::in_range<int64_t>(pJson.get<uint64_t>()), "a 64-bit number");
    pValue = pJson.get<int64_t>();
}

void Reader::Read(const Json& pJson, float& pValue) {
    double wide = 0;
    Read(pJson, wide);
    pValue = static_cast<float>(wide);
}

void Reader::Read(const Json& pJson, double& pValue) {
    // Amounts go to the service as floats.
    Expect(pJson.is_number() && std::abs(pJson.get<double>()) <= std::numeric_limits<float>::max(), "a number");
    pValue = pJson.get<double>();
}

void Reader::Read(const Json& pJson, std::string& pValue) {
    Expect(pJson.is_string(), "a text");
    pValue = pJson.get_ref<const std::string&>();
}

void Reader::Read(const Json& pJson, FileTime& pValue) {
    int64_t ticks = 0;
    Read(pJson, ticks);
    pValue = ToFileTime(ticks);
}

void Reader::Read(const Json& pJson, ClockTime& pValue) {
    Expect(pJson.is_object(), "a clock time");
    int64_t ticks = 0;
    // A missing or null member leaves 0, which becomes the smallest reading.
    Member(pJson, "ticks", ticks);
    pValue = ToClockTime(ticks);
}

void Reader::Read(const Json& pJson, std::map<std::string, int64_t>& pValue) {
    Expect(pJson.is_object(), "a map");
    // Unlike a record's member, a null here throws. Entries already in the map stay unless their
    // key is read again.
    for (const auto& [key, number] : pJson.items())
        Read(number, pValue[key]);
}

} // namespace Quillon::Kinetra::RecordJson
