/*
 * Text helpers that go through QString where Unicode matters, and strict number parsing on top of
 * std::from_chars. ParseEnumerators builds on Split, Trim and ToInt to turn the source text of an
 * enumeration into values and names.
 */
#include "engine/core/text.h"

#include "engine/core/named_enum.h"

#include <QString>

#include <charconv>
#include <cmath>

namespace Quillon {
namespace {

template <class T>
std::optional<T> ToNumber(std::string_view pText) {
    T value{};
    const char* end = pText.data() + pText.size();
    const auto [stop, error] = std::from_chars(pText.data(), end, value);
    // The whole text must be a number: "12px" stops at the p and gives nothing, as do an empty
    // text, a leading space and a value out of range. from_chars also reads "inf" and "nan", which
    // isfinite turns away.
    if (error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

std::string Text::Upper(std::string_view pText) {
    return QString::fromUtf8(pText).toUpper().toStdString();
}

std::string Text::Lower(std::string_view pText) {
    return QString::fromUtf8(pText).toLower().toStdString();
}

std::string Text::Trim(std::string_view pText) {
    return QString::fromUtf8(pText).trimmed().toStdString();
}

std::vector<std::string> Text::Split(std::string_view pText, char pSeparator) {
    std::vector<std::string> pieces;
    // The <= yields the empty piece after a final separator: for "a," start goes from 0 to 2,
    // which equals the size, so "a" and "" come out.
    for (size_t start = 0; start <= pText.size();) {
        const size_t end = std::min(pText.find(pSeparator, start), pText.size());
        pieces.emplace_back(pText.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::optional<int> Text::ToInt(std::string_view pText) {
    return ToNumber<int>(pText);
}

std::optional<float> Text::ToFloat(std::string_view pText) {
    return ToNumber<float>(pText);
}

std::string Text::EscapeRich(std::string_view pText) {
    return QString::fromUtf8(pText).toHtmlEscaped().toStdString();
}

std::string Text::PercentEncode(std::string_view pText) {
    return QByteArray(pText.data(), std::ssize(pText)).toPercentEncoding().toStdString();
}

std::vector<Enumerator> ParseEnumerators(std::string_view pDeclaration) {
    std::vector<Enumerator> enumerators;
    // Counts as the compiler does: "A, B = 5, C" gives 0, 5 and 6.
    int next = 0;
    for (const std::string& entry : Text::Split(pDeclaration, ',')) {
        const auto sides = Text::Split(entry, '=');
        // Throws std::bad_optional_access if the right side is not a plain decimal number, such as
        // a hexadecimal one or another enumerator.
        if (sides.size() > 1)
            next = Text::ToInt(Text::Trim(sides[1])).value();
        // A trailing comma leaves an empty last entry, which is skipped.
        if (std::string name = Text::Trim(sides[0]); !name.empty())
            enumerators.push_back({next++, std::move(name)});
    }
    return enumerators;
}

} // namespace Quillon
