#pragma once

#include "engine/core/text.h"
#include "engine/input/screen_reader.h"
#include "engine/ui/widgets.h"

namespace Quillon::Kinetra {

/// Empties the field and gives it the error look, with the reason.
inline void Refuse(InputField& pField, std::string_view pReason) {
    pField.SetText("");
    pField.ShowError(pReason);
    ScreenReader::Say(pReason, ScreenReader::Manner::Queue);
}

/// A number of up to three digits; an empty field counts as 0. Anything else is refused.
inline std::optional<int> ReadWholeNumber(InputField& pField) {
    constexpr size_t MAX_DIGITS = 3;
    const std::string text = Text::Trim(pField.GetText());
    if (text.size() <= MAX_DIGITS && text.find_first_not_of("0123456789") == std::string::npos)
        return Text::ToInt(text).value_or(0);
    Refuse(pField, "Use a whole number up to 999.");
    return std::nullopt;
}

} // namespace Quillon::Kinetra
