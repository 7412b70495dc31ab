#pragma once

#include "base/Bytes.h"

#include <optional>
#include <string>

namespace vellora {

/// In the standard alphabet, padded with "=".
std::string ToBase64(ByteView bytes);

/// None for any text that is not whole groups of that form.
std::optional<Bytes> FromBase64(std::string_view text);

} // namespace vellora
