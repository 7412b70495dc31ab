#pragma once

#include <cstdint>

namespace vellora {

/// Ghosts and profiles store these numbers.
enum class SkierBodyType : int32_t { Male = 0, Female = 1 };

} // namespace vellora
