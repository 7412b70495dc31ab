#pragma once

#include "framework/tracks/course/CentreLine.h"

namespace vellora {

/// What covers the ground at a point of the map. The shares run from 0 to 1.
struct GroundCover {
    /// None far from the piste, at least Terrain::Reach from the centre line.
    std::optional<CoursePlace> Place;
    float Ice = 0;
    float Forest = 0; ///< How thickly trees stand: 0 on the piste, with groves and clearings beyond it.
    float Rocks = 0;
};

/// The mountain of a course as a smooth height field without an edge: the piste, its shoulders, and a valley around
/// them. A query costs a few hundred nanoseconds, and any thread may ask.
class Terrain {
public:
    /// The metres from the centre line within which the piste shapes the ground.
    static constexpr float Reach = 100;

    /// The metres beside the piste that the valley leaves alone. The physics mesh ends there, so the valley can be
    /// reshaped without baking again.
    static constexpr float Verge = 18;

    explicit Terrain(const CourseDescription& description);

    const CentreLine& Line() const { return line; }

    float Height(float x, float z) const;
    engine::Vector3 Normal(float x, float z) const;
    GroundCover Cover(float x, float z) const;

    /// The ground at a distance along the centre line, `offset` metres to its right.
    engine::Vector3 PointAt(float distance, float offset) const;

private:
    /// Where the floor of the valley runs, which is the centre line without its bends and jumps.
    struct ValleyFloor {
        float X;
        float Height;
    };

    void TraceValleyFloor();
    ValleyFloor FloorAt(float z) const;
    float ValleyHeight(float x, float z) const;
    float PisteHeight(const CoursePlace& place, float x, float z) const;

    CentreLine line;
    uint32_t seed;
    float relief;
    std::vector<ValleyFloor> floor;
};

} // namespace vellora
