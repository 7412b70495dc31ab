#pragma once

#include "base/Bytes.h"
#include "track/FlagPairBase.h"

#include <memory>
#include <optional>
#include <vector>

namespace vellora {

class SegmentedCurve;

/// The centre lines of a track's lanes. Races use lane 0.
struct PhysicTrackCurve {
    static constexpr std::string_view FileName = "PhysicTrackCurves.bytes";

    std::vector<std::shared_ptr<const SegmentedCurve>> TrackCurves;
};

struct PhysicFlagsLane {
    int LaneIdx = 0;
    std::shared_ptr<const SegmentedCurve> TrackCurve;
    /// In the order of passing; none until they are loaded.
    std::optional<std::vector<FlagPairBase>> FlagPairs;

    void ClearFlagPairs() { FlagPairs.emplace(); }
};

/// The gates of every lane.
struct PhysicFlags {
    static constexpr std::string_view FileName = "PhysicFlags.bytes";

    std::vector<PhysicFlagsLane> Lanes;

    /// One lane for each curve, without gates.
    explicit PhysicFlags(const PhysicTrackCurve& curves);

    /// False, and no lane gets gates, for a file with another number of lanes and for a malformed one, which is logged.
    bool Load(ByteView bytes);
    /// The file. A lane without gates is written as an empty one.
    Bytes Serialize() const;
};

} // namespace vellora
