#pragma once

#include "engine/render/View.h"
#include "presentation/scenery/terrain/Landscape.h"

namespace vellora {

struct TerrainVertex {
    engine::Vector3 Position;
    /// Its offset from the centre line, its distance along it, and the offset of the piste's edge.
    engine::Vector3 Place;
};

/// Triangles for one view. Those close to the piste have a place on the course at every corner.
struct TerrainMesh {
    std::vector<TerrainVertex> Vertices;
    std::vector<std::uint32_t> PisteIndices;
    std::vector<std::uint32_t> ValleyIndices;
};

/// The landscape as two right triangles, halved again and again at the middle of their long sides. For each view it
/// gives the fewest triangles that stay within an angle of the true surface. The two triangles at a long side ask the
/// same vertex whether to split, and a vertex answers yes whenever a descendant would, so there are never cracks.
class AdaptiveTerrain {
public:
    explicit AdaptiveTerrain(const Landscape& landscape);

    /// `tolerance` is in radians. Triangles that the view cannot see are left out.
    void Triangulate(const engine::View& view, float tolerance, TerrainMesh& mesh) const;

private:
    static constexpr std::uint32_t None = ~0U;

    struct Vertex {
        TerrainVertex Data;
        /// In metres: how wrong the surface is without this vertex and its descendants.
        float Error = 0;
        /// Of a sphere around everything that this vertex splits.
        float Radius = 0;
        bool IsByPiste = false;
    };

    /// Three vertices, clockwise from above, beginning at the right angle.
    struct Triangle {
        std::uint32_t Apex, Left, Right;

        Triangle Half(std::size_t which, std::uint32_t middle) const {
            return which == 0 ? Triangle{middle, Apex, Left} : Triangle{middle, Right, Apex};
        }
    };

    /// How a triangle is halved: at which vertex, and how each half is, if at all.
    struct Split {
        std::uint32_t Middle;
        std::uint32_t Halves[2] = {None, None};
    };

    /// A split with what a walk reads of its middle, in one place.
    struct Node {
        engine::Vector3 Middle;
        float Radius;
        float Error;
        std::uint32_t MiddleVertex;
        std::uint32_t Halves[2];
    };

    struct Walk;

    /// Gives the splits from coarse to fine, beginning with those of the roots, and the triangle of each.
    std::vector<Triangle> Subdivide(const Landscape& landscape, std::vector<Split>& splits);
    void SampleVertices(const Landscape& landscape);
    void MeasureErrors(const std::vector<Split>& splits, const std::vector<Triangle>& triangles);
    float ErrorOf(const Triangle& triangle, const Vertex& middle) const;
    /// `untested` holds the view's planes that the parent's sphere may cross.
    void Visit(const Triangle& triangle, std::uint32_t split, unsigned untested, Walk& walk) const;
    void Emit(const Triangle& triangle, Walk& walk) const;

    static constexpr Triangle Roots[] = {{0, 1, 3}, {2, 3, 1}};

    std::vector<Vertex> vertices;
    /// One for each split, in the same order.
    std::vector<Node> nodes;
    /// Where each vertex is in the mesh being made; `None` between two calls.
    mutable std::vector<std::uint32_t> slots;
};

} // namespace vellora
