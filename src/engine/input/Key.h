#pragma once

#include <cstdint>

namespace vellora::engine {

/// A key by its meaning in the player's layout. The letters, the digits and the function keys are each contiguous.
// clang-format off
enum class Key : std::uint8_t {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Left, Right, Up, Down, Home, End, PageUp, PageDown,
    Space, Enter, Escape, Tab, Backspace, Delete, Shift, Control, Alt,
    /// Every key without a name of its own, so that "any key" means any key.
    Other,
};
// clang-format on

constexpr int KeyCount = static_cast<int>(Key::Other) + 1;

} // namespace vellora::engine
