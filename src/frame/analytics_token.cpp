/*
 * Turns event names and values into the tokens that analytics sends. Both constructors and
 * SetEventName pass names through one cleaning function, which puts "_" in parameter names and
 * nothing in event names. A value keeps the type it was given. The ValueIs methods test that type,
 * the ValueAs methods convert on demand, and the two ToString methods build readable text out of
 * them.
 */
#include "frame/analytics_token.h"

#include "engine/core/log.h"
#include "engine/core/text.h"

#include <QRegularExpression>

#include <cmath>

namespace Quillon::Kinetra {

namespace {

// Works on decoded characters and not on bytes, so an "é" of two UTF-8 bytes gives a single
// replacement. An empty name is logged and stays empty.
std::string CleanName(std::string_view pName, const char* pReplacement, std::string_view pOwner) {
    static const QRegularExpression REGEX_SPECIAL_CHARS("[^A-Za-z0-9]");
    if (pName.empty())
        Log::Info(fmt::format("[{}] Name value was null", pOwner));
    return QString::fromUtf8(pName.data(), std::ssize(pName)).replace(REGEX_SPECIAL_CHARS, pReplacement).toStdString();
}

} // namespace

AnalyticsTokenParam::AnalyticsTokenParam(std::string_view pName, Variant pValue)
    : _name(CleanName(pName, "_", "AnalyticsTokenParam")), _value(std::move(pValue)) {}

bool AnalyticsTokenParam::ValueIsString() const {
    return std::holds_alternative<std::string>(_value);
}

// A bool is neither long nor double here, so ToString puts it in quotes.
bool AnalyticsTokenParam::ValueIsLong() const {
    return std::holds_alternative<int>(_value) || std::holds_alternative<std::int64_t>(_value);
}

bool AnalyticsTokenParam::ValueIsDouble() const {
    return std::holds_alternative<float>(_value) || std::holds_alternative<double>(_value);
}

// Handled apart because fmt would write a bool as "true" in lower case.
std::string AnalyticsTokenParam::ValueAsString() const {
    if (const bool* flag = std::get_if<bool>(&_value))
        return *flag ? "True" : "False";
    return std::visit([](const auto& pValue) { return fmt::to_string(pValue); }, _value);
}

// A 64-bit integer is returned directly, since a double holds only 53 bits exactly:
// 9007199254740993 would come back as 9007199254740992. Other values are rounded, by default with
// halves going to the even number, so 2.5 gives 2.
std::int64_t AnalyticsTokenParam::ValueAsLong() const {
    const auto* exact = std::get_if<std::int64_t>(&_value);
    return exact ? *exact : std::llrint(ValueAsDouble());
}

double AnalyticsTokenParam::ValueAsDouble() const {
    return std::visit(
        []<class T>(const T& pValue) {
            if constexpr (std::is_same_v<T, std::string>)
                return QString::fromStdString(pValue).toDouble();
            else
                return static_cast<double>(pValue);
        },
        _value);
}

// An int 5 named "count" gives count: 5L, a double 1.5 gives count: 1.5D, and a true gives count:
// 'True'.
std::string AnalyticsTokenParam::ToString() const {
    if (ValueIsLong() || ValueIsDouble())
        return fmt::format("{}: {}{}", _name, ValueAsString(), ValueIsLong() ? 'L' : 'D');
    return fmt::format("{}: '{}'", _name, ValueAsString());
}

AnalyticsToken::AnalyticsToken(std::string_view pEventName, std::vector<AnalyticsTokenParam> pParameters)
    : _parameters(std::move(pParameters)) {
    SetEventName(pEventName);
}

void AnalyticsToken::SetEventName(std::string_view pEventName) {
    _eventName = CleanName(pEventName, "", "AnalyticsToken");
}

std::string AnalyticsToken::ToString() const {
    std::vector<std::string> parameters;
    for (const auto& parameter : _parameters)
        parameters.push_back(parameter.ToString());
    return fmt::format("\"{}\" [{}]", _eventName, fmt::join(parameters, ", "));
}

} // namespace Quillon::Kinetra
