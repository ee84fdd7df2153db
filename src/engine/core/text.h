#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Texts are UTF-8 std::string throughout the app.
namespace Quillon::Text {

std::string Upper(std::string_view pText);
std::string Lower(std::string_view pText);
std::string Trim(std::string_view pText);
/// Keeps empty pieces, so that an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view pText, char pSeparator);
std::optional<int> ToInt(std::string_view pText);
std::optional<float> ToFloat(std::string_view pText);
/// Makes outside text safe to put into a rich-text label.
std::string EscapeRich(std::string_view pText);
/// Encodes text as one segment or one query value of a URL.
std::string PercentEncode(std::string_view pText);

/// fmt::format for a pattern that is not a literal: Text::Format(CALLOUT_LIVES, lives).
template <class... Args>
std::string Format(std::string_view pPattern, const Args&... pArgs) {
    return fmt::vformat(pPattern, fmt::make_format_args(pArgs...));
}

} // namespace Quillon::Text
