#pragma once

#include <cstdint>
#include <string>

namespace vellora {

/// What a log message is about.
enum class LogCat : int32_t {
    DEFAULT,
    NETWORK,
    NETWORK_RAW,
    GUI,
    STATE,
    STREAMING,
    BUILD,
    PHYSICS,
    ZELU,
    PERFORMANCE,
    HUD,
    TRACK_ACTIVATION,
    ACHIEVEMENTS,
    PLUGINS,
    IN_APP_PURCHASE,
    ECONOMY,
    FACEBOOK,
    WEB,
    TRACKING,
    GAMEPLAY,
    MENU,
    DLC,
    ASSET_MANAGER,
    GHOST_VALIDATION,
};

/// The enumerator's name, or the number of a value that has none, so that a log line never fails.
std::string ToString(LogCat category);

} // namespace vellora
