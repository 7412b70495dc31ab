#pragma once

#include <string_view>

namespace vellora {

/// `ANY` is what a challenge's filter calls `DEFAULT`.
enum class GameMode { DEFAULT = 1, ANY = 1, QUICKPLAY = 2, COMPETITIVE = 3, TEAM = 4 };

constexpr std::string_view ToString(GameMode mode) {
    switch (mode) {
        case GameMode::QUICKPLAY: return "QUICKPLAY";
        case GameMode::COMPETITIVE: return "COMPETITIVE";
        case GameMode::TEAM: return "TEAM";
        default: return "DEFAULT";
    }
}

} // namespace vellora
