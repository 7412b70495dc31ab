#pragma once

#include "math/DMath.h"

namespace vellora {

struct DMatrix3;

/// A fixed-point vector. Y is up, Left is +X and Forward is -Z.
struct DVector3 {
    F64 X, Y, Z;

    static const DVector3 Zero, One, Left, Right, Up, Down, Forward, Backward, MinValue, MaxValue;
    static constexpr F64 ZERO_EPSILON_SQ = DMath::EPSILON * DMath::EPSILON;

    constexpr DVector3() = default;
    constexpr DVector3(F64 x, F64 y, F64 z) : X(x), Y(y), Z(z) {}
    constexpr explicit DVector3(F64 xyz) : X(xyz), Y(xyz), Z(xyz) {}

    /// Throws std::out_of_range outside 0..2.
    constexpr F64 operator[](int index) const {
        switch (index) {
            case 0: return X;
            case 1: return Y;
            case 2: return Z;
            default: ThrowBadIndex(index);
        }
    }

    /// Ignores an index outside 0..2.
    constexpr void SetComponent(int index, F64 value) {
        switch (index) {
            case 0: X = value; break;
            case 1: Y = value; break;
            case 2: Z = value; break;
            default: break;
        }
    }

    static constexpr F64 Dot(const DVector3& a, const DVector3& b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
    static constexpr DVector3 Cross(const DVector3& a, const DVector3& b) {
        return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
    }
    constexpr F64 Dot(const DVector3& other) const { return Dot(*this, other); }
    constexpr DVector3 Cross(const DVector3& other) const { return Cross(*this, other); }

    constexpr F64 LengthSquared() const { return Dot(*this); }
    F64 Length() const { return DMath::Sqrt(LengthSquared()); }
    constexpr bool IsZero() const { return LengthSquared() == 0; }
    constexpr bool IsNearlyZero() const { return LengthSquared() < ZERO_EPSILON_SQ; }

    /// Multiplies by the reciprocal of the length and returns that length. A vector no longer than DMath::EPSILON
    /// becomes zero, and zero is returned.
    F64 Normalize();

    /// Divides each component by the length, which rounds differently from the in-place form. There is no guard: the
    /// zero vector gives MaxValue.
    static DVector3 Normalize(const DVector3& vector);

    static constexpr DVector3 Min(const DVector3& a, const DVector3& b) {
        return {F64::Min(a.X, b.X), F64::Min(a.Y, b.Y), F64::Min(a.Z, b.Z)};
    }
    static constexpr DVector3 Max(const DVector3& a, const DVector3& b) {
        return {F64::Max(a.X, b.X), F64::Max(a.Y, b.Y), F64::Max(a.Z, b.Z)};
    }

    /// Along the straight line, despite its name; `t` is clamped to [0, 1].
    static constexpr DVector3 Slerp(const DVector3& a, const DVector3& b, F64 t) {
        return a + (b - a) * F64::Clamp01(t);
    }

    /// About an axis of unit length, by an angle in radians.
    DVector3 Rotate(const DVector3& axis, F64 angle) const;

    /// The row vector times the matrix: the same as `matrix * position`.
    static DVector3 Transform(const DVector3& position, const DMatrix3& matrix);

    std::string ToString() const;

    constexpr DVector3 operator-() const { return {-X, -Y, -Z}; }
    constexpr DVector3 operator+(const DVector3& other) const { return {X + other.X, Y + other.Y, Z + other.Z}; }
    constexpr DVector3 operator-(const DVector3& other) const { return {X - other.X, Y - other.Y, Z - other.Z}; }
    constexpr DVector3 operator*(F64 scale) const { return {X * scale, Y * scale, Z * scale}; }
    friend constexpr DVector3 operator*(F64 scale, const DVector3& vector) { return vector * scale; }
    /// One reciprocal and three products; MaxValue for a zero divisor.
    constexpr DVector3 operator/(F64 divisor) const {
        return divisor == 0 ? DVector3(F64::MaxValue) : *this * (F64::One / divisor);
    }
    /// Also divides the vector by the scalar.
    friend constexpr DVector3 operator/(F64 divisor, const DVector3& vector) { return vector / divisor; }

    constexpr DVector3& operator+=(const DVector3& other) { return *this = *this + other; }
    constexpr DVector3& operator-=(const DVector3& other) { return *this = *this - other; }
    constexpr DVector3& operator*=(F64 scale) { return *this = *this * scale; }
    constexpr DVector3& operator/=(F64 divisor) { return *this = *this / divisor; }

    constexpr bool operator==(const DVector3&) const = default;

private:
    [[noreturn]] static void ThrowBadIndex(int index);
};

inline constexpr DVector3 DVector3::Zero{};
inline constexpr DVector3 DVector3::One{F64::One};
inline constexpr DVector3 DVector3::Left{F64::One, F64::Zero, F64::Zero};
inline constexpr DVector3 DVector3::Right = -Left;
inline constexpr DVector3 DVector3::Up{F64::Zero, F64::One, F64::Zero};
inline constexpr DVector3 DVector3::Down = -Up;
inline constexpr DVector3 DVector3::Backward{F64::Zero, F64::Zero, F64::One};
inline constexpr DVector3 DVector3::Forward = -Backward;
inline constexpr DVector3 DVector3::MinValue{F64::MinValue};
inline constexpr DVector3 DVector3::MaxValue{F64::MaxValue};

} // namespace vellora
