#pragma once

#include <string>
#include <string_view>

namespace vellora {

/// In lower-case hexadecimal.
std::string Sha256(std::string_view data);

} // namespace vellora
