#pragma once

#include "math/F64.h"
#include "track/Racetime.h"
#include "track/TrackVersionBundle.h"

#include <string>
#include <vector>

namespace vellora {

/// What a race needs to know about a track besides its four physics files.
struct Track {
    std::string FullTrackName;
    /// ASCII letters. The key of the track's files, of its ghosts and of the player's records.
    std::string TrackName;
    std::string Country;
    int Id = 0;
    /// The address of a picture; empty for none.
    std::string Flag;
    bool QuadraticRadar = false;
    /// Metres per second.
    F64 StartSpeed;
    /// Metres along the lane, like the checkpoints, of which the last is the finish.
    F64 SplineStartPos;
    std::vector<F64> Checkpoints;
    /// The address of the adverts shown beside the piste; empty for none.
    std::string AdsCollection;
    std::string PhysicTrackHash;
    std::string PhysicCurveHash;
    std::string PhysicFlagsHash;
    std::string PhysicFeatureMapsHash;
    Racetime BronzeTime;
    Racetime SilverTime;
    Racetime GoldTime;

    TrackVersionBundle GetTrackVersionBundle() const {
        return {PhysicTrackHash, PhysicCurveHash, PhysicFlagsHash, PhysicFeatureMapsHash};
    }

    bool operator==(const Track&) const = default;
};

} // namespace vellora
