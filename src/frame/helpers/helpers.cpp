/*
 * Stateless helpers that draw random letters and flags from the engine's generator, read a colour
 * from hex text and label a number with its bucket.
 */
#include "frame/helpers/helpers.h"

#include <fmt/format.h>

namespace Quillon::Kinetra::Helpers {

char RandomExtensions::RandomLowercaseLetter() {
    // The upper bound is excluded, hence the step past 'z'.
    return RandomLowercaseLetterRange('a', 'z' + 1);
}

char RandomExtensions::RandomLowercaseLetterRange(char pFrom, char pTo) {
    return static_cast<char>(Random::Range(pFrom, pTo));
}

bool RandomExtensions::RandomBool() {
    return Random::Range(0, 2) == 1;
}

Color ColorHelper::HexToColor(std::string_view pHex) {
    constexpr size_t RGB_DIGITS = 6;
    std::string digits(pHex);
    // "#FF8800CC" is cut to "FF8800", which drops the alpha digits.
    std::erase(digits, '#');
    return Color::Parse(digits.substr(0, RGB_DIGITS)).value_or(Color());
}

std::string AnalyticHelper::GetRangeString(int pItem, std::span<const int> pRanges, bool pOutputUnder10) {
    if (pItem == 0 || (pOutputUnder10 && pItem > 0 && pItem < 10))
        return std::to_string(pItem);
    int lower = 0;
    for (const int upper : pRanges) {
        // The boundaries must ascend. Each belongs to the lower bucket: with 10 and 25, 25 gives
        // "11-25".
        if (pItem <= upper)
            return fmt::format("{0}-{1}", lower + 1, upper);
        lower = upper;
    }
    return fmt::format("{0}+", lower);
}

} // namespace Quillon::Kinetra::Helpers
