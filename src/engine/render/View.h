#pragma once

#include "engine/scene/Bounds.h"
#include "engine/scene/Layers.h"

#include <array>

namespace vellora::engine {

/// What a camera sees at one moment.
class View {
public:
    /// `projection` takes the eye's space, looking along +Z, to clip space.
    View(Vector3 position, Quaternion rotation, const Matrix4& projection, LayerMask layers = AllLayers);

    static Matrix4 Perspective(float verticalDegrees, float aspect, float nearPlane, float farPlane);
    static Matrix4 Orthographic(float halfHeight, float aspect, float nearPlane, float farPlane);

    /// False only when the box is certainly out of sight.
    bool Sees(const Bounds& bounds) const;
    /// The same for a sphere.
    bool Sees(Vector3 center, float radius) const;
    /// The same, for a walk down spheres that hold each other: it tests only the planes whose bits are set in
    /// `untested` and clears the bits of those that the sphere lies wholly within, which then hold for what it holds.
    bool Sees(Vector3 center, float radius, unsigned& untested) const;

    static constexpr unsigned AllPlanes = 0b111111;

    Vector3 Position;
    Quaternion Rotation;
    Matrix4 WorldToClip;
    LayerMask Layers;
    /// Scales the distances at which detail is dropped.
    float LodBias = 1.0f;

private:
    std::array<Vector4, 6> planes;
};

} // namespace vellora::engine
