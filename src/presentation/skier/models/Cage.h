#pragma once

#include "presentation/skier/models/Surface.h"

namespace vellora {

/// A coarse mesh of quads that stands for the smooth surface which repeated subdivision would make of it.
struct Cage {
    struct Point {
        engine::Vector3 Position{0.0f};
        BoneShares Bones{};

        void Add(const Point& other, float weight);
    };

    struct Quad {
        /// Clockwise seen from outside.
        std::array<int, 4> Corners;
        /// The owner's label, handed on to the quads that this one is divided into.
        int Region = 0;
    };

    std::vector<Point> Points;
    std::vector<Quad> Quads;

    /// One step of Catmull and Clark's scheme. Open borders become smooth curves of their own.
    Cage Subdivided() const;
    /// The same quads with each point moved onto the smooth surface, which it would reach by endless subdivision: the
    /// coarsest stand-in of the surface that keeps its size.
    Cage OnSurface() const;
};

} // namespace vellora
