#pragma once

#include "framework/tracks/TrackList.h"
#include "ghost/GhostMetaData.h"

namespace vellora {
struct GhostDataPair;
} // namespace vellora

namespace vellora::server {

/// Judges a ghost by skiing its inputs again.
class GhostVerifier {
public:
    /// Fifteen minutes, rewinds included. A longer run is not replayed.
    static constexpr int MaxSteps = 15 * 60 * 60;

    /// Throws when the content has no track list.
    explicit GhostVerifier(std::filesystem::path content);

    /// `Success` when the replay ends in the ghost's own result, and `Fail` when it does not. `Inconclusive` for a run
    /// under other rules than the default ones, or on a track that is not shipped in that version.
    /// Any thread may call it.
    GhostVerificationStatus Verify(const GhostDataPair& ghost) const;

private:
    bool CanReplay(const GhostDataPair& ghost) const;

    std::filesystem::path content;
    TrackList tracks;
};

} // namespace vellora::server
