#include "progression/customization/OutfitSources.h"

#include "base/Fnv1a.h"

namespace vellora {

int BibNumber(std::string_view playerId) {
    if (playerId.empty()) {
        return 0;
    }
    // Fixed for good, as a player keeps his number across versions of the game.
    return static_cast<int>(Fnv1a32().Add(playerId).Value() % 99U) + 1;
}

} // namespace vellora
