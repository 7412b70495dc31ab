#pragma once

#include "framework/logging/Log.h"

/// Checks that log in a development build and do nothing in a retail one. None of them stops the game.
namespace vellora::Assert {

/// Writes to the game's own log.
void Fail(std::string_view message);

/// Returns the condition: `if (Assert::Otherwise(Assert::That(ok))) { return; }`.
inline bool That(bool condition, std::string_view message = "Assertion failed") {
    if (!condition) {
        Fail(message);
    }
    return condition;
}

inline bool NotNull(const void* object) {
    return VELLORA_RETAIL || That(object != nullptr, "Unexpected null");
}

constexpr bool Otherwise(bool value) {
    return !value;
}

} // namespace vellora::Assert
