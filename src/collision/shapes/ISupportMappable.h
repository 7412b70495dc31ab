#pragma once

#include "math/DMatrix3.h"
#include "math/DVector3.h"

namespace vellora::rigid {

/// A convex solid, known only by its farthest point in each direction. All in its own space.
class ISupportMappable {
public:
    virtual ~ISupportMappable() = default;

    /// `direction` may have any length.
    virtual DVector3 SupportMapping(const DVector3& direction) const = 0;
    /// A point inside the solid.
    virtual DVector3 SupportCenter() const = 0;
    virtual bool IsTriangle() const = 0;
    /// A triangle's normal; zero for any other solid.
    virtual DVector3 GetNormal() const = 0;
};

/// A convex solid at a place in the world.
struct PlacedShape {
    const ISupportMappable& Support;
    DMatrix3 Orientation = DMatrix3::Identity;
    DVector3 Position;

    DVector3 SupportMapTransformed(const DVector3& direction) const {
        return ToWorld(Support.SupportMapping(DVector3::Transform(direction, DMatrix3::Transpose(Orientation))));
    }
    DVector3 Center() const { return ToWorld(Support.SupportCenter()); }
    DVector3 ToWorld(const DVector3& point) const { return Position + DVector3::Transform(point, Orientation); }
};

} // namespace vellora::rigid
