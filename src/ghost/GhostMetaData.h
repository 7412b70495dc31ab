#pragma once

#include <cstdint>
#include <string>

namespace vellora {

/// The back end's verdict on whether an uploaded ghost replays to the result that it claims.
enum class GhostVerificationStatus : int32_t { Pending, Success, Inconclusive, Fail, Duplicate };

/// The back end's record of an uploaded ghost.
struct GhostMetaData {
    std::string Id;
    std::string Fingerprint;
    std::string PlayerId;
    std::string RaceTrack;
    int32_t FinishTimeMs = 0;
    int32_t MissedGates = 0;
    int32_t NumberOfCrashes = 0;
    int32_t PlayerSkillRank = 0;
    std::string TrackVersion;
    std::string CurvesVersion;
    std::string FlagsVersion;
    std::string FeatureMapsVersion;
    /// The id of another ghost.
    std::string ParentGhost;
    GhostVerificationStatus Status = GhostVerificationStatus::Pending;

    bool operator==(const GhostMetaData&) const = default;
};

} // namespace vellora
