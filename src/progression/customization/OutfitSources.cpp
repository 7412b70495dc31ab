#include "progression/customization/OutfitSources.h"

#include <cstdint>

namespace vellora {

int BibNumber(std::string_view playerId) {
    if (playerId.empty()) {
        return 0;
    }
    // FNV-1a: fixed for good, as a player keeps his number across versions of the game.
    std::uint32_t hash = 2166136261U;
    for (const char letter : playerId) {
        hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619U;
    }
    return static_cast<int>(hash % 99U) + 1;
}

} // namespace vellora
