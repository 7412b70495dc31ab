#pragma once

#include "ghost/GhostDataInfo.h"

#include <memory>

namespace vellora {

namespace engine {
class Assets;
} // namespace engine
struct GhostDataPair;
struct TrackIdentifier;

/// An opponent that comes with the game.
struct GhostChallenger {
    /// Reads the whole ghost; null, after one error line, when its asset is missing or damaged.
    std::shared_ptr<const GhostDataPair> Load(engine::Assets& assets) const;

    GhostDataInfo Info;
    /// The address of the ghost file, which loads as a `std::string` of its bytes.
    std::string GhostData;
};

/// The challengers of one track, slowest first.
class GhostChallengerContainer {
public:
    /// One that cannot be read is logged and left out.
    static GhostChallengerContainer ForTrack(const TrackIdentifier& track, engine::Assets& assets);

    std::vector<GhostChallenger> GhostChallengers;
};

} // namespace vellora
