/*
 * Maps a log category to its name by using the enumerator's value as an index into a table.
 */
#include "base/LogCat.h"

#include <array>
#include <string>

namespace vellora {

std::string ToString(LogCat category) {
    static constexpr std::array Names{"DEFAULT",      "NETWORK",       "NETWORK_RAW",
                                      "GUI",          "STATE",         "STREAMING",
                                      "BUILD",        "PHYSICS",       "ZELU",
                                      "PERFORMANCE",  "HUD",           "TRACK_ACTIVATION",
                                      "ACHIEVEMENTS", "PLUGINS",       "IN_APP_PURCHASE",
                                      "ECONOMY",      "FACEBOOK",      "WEB",
                                      "TRACKING",     "GAMEPLAY",      "MENU",
                                      "DLC",          "ASSET_MANAGER", "GHOST_VALIDATION"};
    // Catches a table of the wrong length, 24 names for a last value of 23, but not a wrong order.
    static_assert(Names.size() == static_cast<size_t>(LogCat::GHOST_VALIDATION) + 1);
    // A negative value wraps to a huge index, so one comparison rejects both ends: -1 gives "-1".
    const auto index = static_cast<size_t>(category);
    return index < Names.size() ? Names[index] : std::to_string(static_cast<int32_t>(category));
}

} // namespace vellora
