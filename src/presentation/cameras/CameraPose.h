#pragma once

#include "collision/PhysicsInterpolation.h"
#include "engine/scene/Math.h"

namespace vellora {

namespace engine {
class Transform;
}

/// A position and a rotation in engine floats, with the ways in and out of a fixed-point pose buffer.
struct CameraPose {
    engine::Vector3 Position{0.0f};
    engine::Quaternion Rotation = engine::Identity;

    static CameraPose Of(const engine::Transform& transform);
    static CameraPose Newest(const PhysicsInterpolation& buffer);
    static CameraPose Between(const PhysicsInterpolation& buffer, F64 interpolation);
    static CameraPose LookingAt(engine::Vector3 position, engine::Vector3 point);

    /// The point at an offset along this pose's own axes.
    engine::Vector3 At(engine::Vector3 offset) const { return Position + Rotation * offset; }

    void ApplyTo(engine::Transform& transform) const;
    /// Makes this the buffer's next pose.
    void Advance(PhysicsInterpolation& buffer) const;
    /// Makes this both of the buffer's poses.
    void Fill(PhysicsInterpolation& buffer) const;
};

} // namespace vellora
