#pragma once

#include "base/Bytes.h"
#include "math/DQuaternion.h"

#include <memory>
#include <optional>

namespace vellora {

class PhysicsShape;

/// How a physics object starts out.
struct PhysicsObjectInfo {
    std::shared_ptr<PhysicsShape> Shape;
    /// Of the centre of mass.
    DVector3 Position;
    DQuaternion Rotation;
    /// From the scene object's origin to the centre of mass.
    DVector3 Center;
    int32_t PhysicsSceneObjectId = 0;
    float Mass = 0;
    int32_t FeatureMaterialIndex = 0;

    /// All zeros, the rotation too.
    PhysicsObjectInfo() = default;
    /// `position` is the scene object's. Both indices become -1.
    PhysicsObjectInfo(std::shared_ptr<PhysicsShape> shape, std::optional<DVector3> position,
                      std::optional<DQuaternion> rotation, std::optional<DVector3> center, float mass);

    /// Everything but the shape.
    Bytes Serialize() const;
    /// Throws FormatError.
    static PhysicsObjectInfo Deserialize(ByteView bytes);

    bool operator==(const PhysicsObjectInfo&) const = default;
};

} // namespace vellora
