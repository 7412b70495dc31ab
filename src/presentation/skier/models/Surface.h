#pragma once

#include "presentation/skier/figure/Skeleton.h"

#include <cstdint>

namespace vellora {

/// How much each bone moves a point. The shares sum to 1.
using BoneShares = std::array<float, Skeleton::BoneCount>;

/// The same shares on the other side's bones.
BoneShares MirroredShares(BoneShares shares);

struct SurfaceVertex {
    engine::Vector3 Position{0.0f};
    engine::Vector3 Normal{0.0f};
    /// Negative where the pattern is not shown.
    engine::Vector2 Uv{0.0f};
    /// A colour of its own, as far as its alpha says; for the rest the colour variant decides.
    engine::Color Paint{1.0f, 1.0f, 1.0f, 0.0f};
    /// How much of each accent covers the base colour, where there is no pattern.
    engine::Vector3 Accents{0.0f};
    /// 0 matt to 1 polished.
    float Gloss = 0.0f;
    BoneShares Bones{};
};

/// Triangles while they are being modelled.
struct Surface {
    std::vector<SurfaceVertex> Vertices;
    std::vector<std::uint32_t> Indices;

    /// Corners run clockwise seen from outside. Triangles without an area are left out.
    void AddQuad(std::array<std::uint32_t, 4> corners);
    void Append(const Surface& other);

    /// Its reflection from right to left, still on the same bones.
    Surface Mirrored() const;

    /// Gives vertices that share a position one normal.
    void SmoothNormals();
};

/// Rows of equally many points as a smooth sheet that faces away from `insides`, a point for each row. Its texture
/// coordinates run from 0 to 1 along the rows (u) and by distance across them (v).
Surface Sheet(const std::vector<std::vector<engine::Vector3>>& rows, const std::vector<engine::Vector3>& insides);

/// Puts `steps` - 1 more rows between each two, on a smooth curve through all of them.
std::vector<std::vector<float>> Refined(const std::vector<std::vector<float>>& rows, int steps, bool closed = false);

} // namespace vellora
