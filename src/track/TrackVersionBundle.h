#pragma once

#include <string>

namespace vellora {

/// The exact track that a run was simulated on: the MD5 of each of its four physics files, in lower-case hexadecimal.
struct TrackVersionBundle {
    std::string TrackVersion;
    std::string CurvesVersion;
    std::string FlagsVersion;
    std::string FeatureMapsVersion;

    bool operator==(const TrackVersionBundle&) const = default;
};

} // namespace vellora
