#pragma once

#include "data/store/store_format.h"

/// The transfer string: '~' and the store file reduced to "Users", in upper-case hexadecimal.
namespace Quillon::Kinetra::Transfer {

/// Empty when the store has no profiles.
std::string Encode(const StoreDocument& pStore);

/// None unless the text is an exported store that holds only readable profiles, at least one of them in a slot.
/// The profiles are mended as a load mends them. White space is ignored, since mail programs wrap long lines, and so
/// is an odd last digit.
std::optional<UserList> Decode(std::string_view pText);

} // namespace Quillon::Kinetra::Transfer
