#pragma once

#include "math/DVector3.h"

namespace vellora {

/// A fixed-point rotation. A default-constructed one is all zeros, not the identity. Angles are in radians.
struct DQuaternion {
    F64 W, X, Y, Z;

    static const DQuaternion Identity;

    constexpr DQuaternion() = default;
    constexpr DQuaternion(F64 x, F64 y, F64 z, F64 w) : W(w), X(x), Y(y), Z(z) {}

    /// Does not halve the angle, so the result turns by twice `angle`. Replays depend on that.
    static DQuaternion FromAxisAngle(const DVector3& axisNormalized, F64 angle);
    /// Yaw is about Y, pitch about X and roll about Z.
    static DQuaternion CreateFromYawPitchRoll(F64 yaw, F64 pitch, F64 roll);
    static DQuaternion CreateFromMatrix(const DMatrix3& matrix);

    /// The image of +Z, which is DVector3::Backward.
    DVector3 Forward() const { return *this * DVector3::Backward; }
    DVector3 Left() const { return *this * DVector3::Left; }
    DVector3 Up() const { return *this * DVector3::Up; }
    /// Forward() for a quaternion that is known to be of unit length; cheaper, and rounded differently.
    constexpr DVector3 GetDirection() const {
        return {2 * (Z * X + Y * W), 2 * (Y * Z - X * W), 1 - 2 * (Y * Y + X * X)};
    }

    static constexpr F64 Dot(const DQuaternion& a, const DQuaternion& b) {
        return a.X * b.X + a.Y * b.Y + a.Z * b.Z + a.W * b.W;
    }
    constexpr F64 LengthSquared() const { return Dot(*this, *this); }
    F64 Length() const { return DMath::Sqrt(LengthSquared()); }

    /// A zero quaternion stays zero.
    static DQuaternion Normalized(const DQuaternion& q);
    void Normalize() { *this = Normalized(*this); }
    static constexpr DQuaternion Conjugate(const DQuaternion& q) { return {-q.X, -q.Y, -q.Z, q.W}; }
    static DQuaternion Inverse(const DQuaternion& q) { return Conjugate(Normalized(q)); }

    /// The angle between the two on the unit sphere: half that of the rotation between them.
    static F64 Angle(const DQuaternion& a, const DQuaternion& b) { return DMath::Acos(Dot(a, b)); }
    /// The shorter way round. `t` is not clamped and the result is not normalised.
    static DQuaternion Slerp(const DQuaternion& a, const DQuaternion& b, F64 t);

    /// The Hamilton product: `q` is applied first.
    constexpr DQuaternion operator*(const DQuaternion& q) const {
        return {X * q.W + q.X * W + (Y * q.Z - Z * q.Y), Y * q.W + q.Y * W + (Z * q.X - X * q.Z),
                Z * q.W + q.Z * W + (X * q.Y - Y * q.X), W * q.W - (X * q.X + Y * q.Y + Z * q.Z)};
    }
    /// Rotates the vector by a normalised copy of this quaternion.
    DVector3 operator*(const DVector3& vector) const;
    constexpr DQuaternion operator*(F64 scale) const { return {X * scale, Y * scale, Z * scale, W * scale}; }
    constexpr DQuaternion operator+(const DQuaternion& q) const { return {X + q.X, Y + q.Y, Z + q.Z, W + q.W}; }
    constexpr DQuaternion operator-(const DQuaternion& q) const { return {X - q.X, Y - q.Y, Z - q.Z, W - q.W}; }

    constexpr bool operator==(const DQuaternion&) const = default;
};

inline constexpr DQuaternion DQuaternion::Identity{F64::Zero, F64::Zero, F64::Zero, F64::One};

/// Rotates several vectors exactly as `rotation * vector` does, but normalises the rotation only once.
class DRotator {
public:
    explicit DRotator(const DQuaternion& rotation) : unit(DQuaternion::Normalized(rotation)) {}

    DVector3 Forward() const { return *this * DVector3::Backward; }
    DVector3 Left() const { return *this * DVector3::Left; }
    DVector3 operator*(const DVector3& vector) const;

private:
    DQuaternion unit;
};

} // namespace vellora
