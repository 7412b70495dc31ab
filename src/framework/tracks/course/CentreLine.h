#pragma once

#include "engine/scene/Math.h"
#include "framework/tracks/course/CourseDescription.h"

#include <optional>
#include <vector>

namespace vellora {

/// The piste at one distance along its centre line.
struct CrossSection {
    engine::Vector3 Centre;
    engine::Vector3 Forward; ///< Level, of unit length.
    float HalfWidth = 0;
    float Tilt = 0; ///< The metres that the piste falls for each metre to the right.
    float Ice = 0;  ///< 0 to 1, like the next two.
    float Forest = 0;
    float Rocks = 0;

    /// Level, of unit length: +X when heading +Z.
    engine::Vector3 Right() const { return {Forward.z, 0, -Forward.x}; }
};

/// A point of the map, measured against the centre line.
struct CoursePlace {
    float Distance = 0; ///< Along the line; before its beginning and past its end, along its extension.
    float Offset = 0;   ///< Metres to the right of it.
    float Outside = 0;  ///< Metres to the piste's edge; negative on the piste.
};

/// The line down the middle of the piste. It begins behind the start, at the origin of X and Z, always gains Z, and
/// ends at height 0 after a run-out past the finish. Distances are metres along the slope from its beginning.
class CentreLine {
public:
    static constexpr float StartDistance = 14;
    static constexpr float RunOut = 150;

    explicit CentreLine(const std::vector<CourseSection>& sections);

    float Length() const { return static_cast<float>(samples.size() - 1); }
    float FinishDistance() const { return finishDistance; }

    /// The distance is clamped to the line.
    CrossSection At(float distance) const;

    /// Where the line has this Z; its nearer end when it has not.
    float DistanceAtZ(float z) const;

    /// None for a point that is further than `reach` metres from the line. The cost grows with the reach, and beyond
    /// MinBendRadius the result may leap from one bend to another.
    std::optional<CoursePlace> Locate(float x, float z, float reach) const;

private:
    size_t SampleAtZ(float z) const;
    std::optional<size_t> NearbySample(float x, float z, float reach) const;
    float Project(float x, float z, size_t nearby) const;

    std::vector<CrossSection> samples; ///< One a metre.
    float finishDistance = StartDistance;
};

} // namespace vellora
