#pragma once

#include "data/store/store_format.h"

/// The transfer string: '~' and the store file reduced to "Users", in upper-case hexadecimal.
namespace Quillon::Kinetra::Transfer {

/// Empty when the store has no profiles.
std::string Encode(const StoreDocument& pStore);

/// None unless the text holds one to six profiles, in distinct slots, that the screens can show, and nothing else.
/// White space is ignored, since mail programs wrap long lines, and so is an odd last digit.
std::optional<UserList> Decode(std::string_view pText);

} // namespace Quillon::Kinetra::Transfer
