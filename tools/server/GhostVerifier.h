#pragma once

#include "framework/tracks/TrackList.h"
#include "ghost/GhostMetaData.h"

namespace vellora {
struct GhostDataPair;
} // namespace vellora

namespace vellora::server {

/// Who sends a ghost, as the game names its own player.
struct Uploader {
    std::string Id;
    /// Any of these: the name that the player chose, and the ones that the game makes up in each language before.
    std::vector<std::string> Names;
};

/// Judges a ghost by skiing its inputs again.
class GhostVerifier {
public:
    /// Fifteen minutes, rewinds included. A longer run is not replayed.
    static constexpr int MaxSteps = 15 * 60 * 60;

    /// Throws when the content has no track list.
    explicit GhostVerifier(std::filesystem::path content);

    /// `Success` when the ghost is the uploader's, and its replay ends at the finish with its last input and gives
    /// every figure that it holds: the checkpoint times, the result, the crashes, the distance, the longest jump and
    /// the top speed. `Fail` otherwise. `Inconclusive` for a run under other rules than the default ones, or on a
    /// track that is not shipped in that version. Any thread may call it.
    GhostVerificationStatus Verify(const GhostDataPair& ghost, const Uploader& uploader) const;

private:
    bool CanReplay(const GhostDataPair& ghost) const;

    std::filesystem::path content;
    TrackList tracks;
};

} // namespace vellora::server
