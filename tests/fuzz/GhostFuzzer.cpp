/*
 * Treats each input as a ghost file: it must be refused in a documented way, or be listed, survive
 * a rewrite and replay without an exception.
 */
#include "Fuzzer.h"
#include "TinyTrack.h"
#include "ghost/GhostStorage.h"

namespace vellora::fuzz {

std::vector<Bytes> Seeds() {
    const RaceGameDataSingleRound record = Replay(TinyGhost(), TinyTrack());
    // A race that ends before the first checkpoint would leave much of the replay unreached.
    Require(!record.CheckPointTimes.empty(), "the tiny race gets far enough to be worth fuzzing");

    std::vector<Bytes> seeds(2);
    GhostStorage::WriteToStream(seeds[0], TinyGhost(), CompressionCodec::LZ4Fast());
    GhostStorage::WriteToStream(seeds[1], TinyGhost(), CompressionCodec::None());
    return seeds;
}

void Run(ByteView input) {
    // Stands outside the try block, so reading the info may not throw even a FormatError. The rule
    // runs one way only: a ghost may be listed and still fail to load.
    const bool isListed = GhostStorage::ReadInfoFromStream(input).has_value();
    std::optional<GhostDataPair> ghost;
    try {
        ghost = GhostStorage::ReadFromStream(input);
    } catch (const FormatError&) {
        return;
    }
    if (!ghost) {
        return;
    }
    Require(isListed, "a ghost that loads is also listed");

    Bytes rewritten;
    GhostStorage::WriteToStream(rewritten, *ghost);
    Require(GhostStorage::ReadFromStream(rewritten) == ghost, "the ghost reads back equal");

    // Ghosts are downloaded: on a sound track, no ghost that loads may make the simulation throw.
    Replay(*ghost, TinyTrack());
}

} // namespace vellora::fuzz
