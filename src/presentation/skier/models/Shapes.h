#pragma once

#include "presentation/skier/models/Surface.h"

namespace vellora {

/// A point of the unit circle pushed out towards the unit square: `squareness` 2 is the circle itself. The angle runs
/// from +Y towards +X.
engine::Vector2 RoundedCorner(float degrees, float squareness);

/// A cross-section carried along a path: poles, skis, boots, fingers, straps.
struct Sweep {
    struct Station {
        engine::Vector3 Centre;
        /// Half the width and half the height.
        engine::Vector2 Radii;
    };

    std::vector<Station> Path;
    /// The direction of the sections' height, as nearly as the path allows.
    engine::Vector3 Up = engine::Axis::Forward;
    /// Keeps the sections parallel, at right angles to this, instead of turning them with the path.
    std::optional<engine::Vector3> Slices;
    int Sides = 8;
    float Squareness = 2.0f;
    /// Sharp edges between the sides, with the first side flat on top.
    bool Faceted = false;
    /// The path ends where it begins.
    bool Closed = false;
    /// Lids on the ends that have a size.
    bool Capped = true;

    /// u runs round from the bottom over the top (0.5), v along the path.
    Surface Build() const;
};

/// A piece of an ellipsoid's skin, alike on the left and the right: helmets, lenses, hair.
struct Shell {
    /// Degrees: round from the front, and the heights above the equator between which the shell runs there.
    struct Column {
        float Azimuth;
        float Lowest;
        float Highest;
    };

    /// A soft swelling of `Metres` that fades out over `Spread` degrees.
    struct Bulge {
        float Azimuth;
        float Elevation;
        float Spread;
        float Metres;
    };

    engine::Vector3 Centre{0.0f};
    engine::Vector3 Radii{1.0f};
    /// Of the right half, from the front to the back.
    std::vector<Column> Columns;
    std::vector<Bulge> Bulges;
    int Rows = 1;
    /// Metres that the rim reaches inwards.
    float Thickness = 0.0f;

    /// Its texture is the view from above, with the front at v = 1 and the equator 0.3 from the middle.
    Surface Build() const;
    Surface BuildRim() const;
};

} // namespace vellora
