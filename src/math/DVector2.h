#pragma once

#include "math/DMath.h"

namespace vellora {

struct DMatrix3;

/// A fixed-point vector in the plane. Left is +X.
struct DVector2 {
    F64 X, Y;

    static const DVector2 Zero, One, Left, Right, Up, Down, MinValue, MaxValue;
    static constexpr F64 ZERO_EPSILON_SQ = DMath::EPSILON * DMath::EPSILON;

    constexpr DVector2() = default;
    constexpr DVector2(F64 x, F64 y) : X(x), Y(y) {}
    constexpr explicit DVector2(F64 xy) : X(xy), Y(xy) {}

    /// Throws std::out_of_range outside 0..1.
    F64 operator[](int index) const;
    /// Ignores an index outside 0..1.
    void SetComponent(int index, F64 value);

    static constexpr F64 Dot(DVector2 a, DVector2 b) { return a.X * b.X + a.Y * b.Y; }
    /// X is the signed area that the two span, Y its negative.
    static constexpr DVector2 Cross(DVector2 a, DVector2 b) {
        const F64 area = a.X * b.Y - a.Y * b.X;
        return {area, -area};
    }
    constexpr F64 Dot(DVector2 other) const { return Dot(*this, other); }
    constexpr DVector2 Cross(DVector2 other) const { return Cross(*this, other); }

    constexpr F64 LengthSquared() const { return Dot(*this); }
    F64 Length() const { return DMath::Sqrt(LengthSquared()); }
    constexpr bool IsZero() const { return LengthSquared() == 0; }
    constexpr bool IsNearlyZero() const { return LengthSquared() < ZERO_EPSILON_SQ; }

    /// Returns the length that it had. A vector no longer than DMath::EPSILON becomes zero, and zero is returned.
    F64 Normalize();
    /// Without that guard; the zero vector stays zero.
    static DVector2 Normalize(DVector2 vector) { return vector * (F64::One / vector.Length()); }

    static constexpr DVector2 Min(DVector2 a, DVector2 b) { return {F64::Min(a.X, b.X), F64::Min(a.Y, b.Y)}; }
    static constexpr DVector2 Max(DVector2 a, DVector2 b) { return {F64::Max(a.X, b.X), F64::Max(a.Y, b.Y)}; }

    /// The row vector times the matrix's upper left 2x2 block.
    static DVector2 Transform(DVector2 position, const DMatrix3& matrix);

    std::string ToString() const;

    constexpr DVector2 operator-() const { return {-X, -Y}; }
    constexpr DVector2 operator+(DVector2 other) const { return {X + other.X, Y + other.Y}; }
    constexpr DVector2 operator-(DVector2 other) const { return {X - other.X, Y - other.Y}; }
    constexpr DVector2 operator*(F64 scale) const { return {X * scale, Y * scale}; }
    friend constexpr DVector2 operator*(F64 scale, DVector2 vector) { return vector * scale; }

    constexpr DVector2& operator+=(DVector2 other) { return *this = *this + other; }
    constexpr DVector2& operator-=(DVector2 other) { return *this = *this - other; }
    constexpr DVector2& operator*=(F64 scale) { return *this = *this * scale; }

    constexpr bool operator==(const DVector2&) const = default;
};

inline constexpr DVector2 DVector2::Zero{};
inline constexpr DVector2 DVector2::One{F64::One};
inline constexpr DVector2 DVector2::Left{F64::One, F64::Zero};
inline constexpr DVector2 DVector2::Right = -Left;
inline constexpr DVector2 DVector2::Up{F64::Zero, F64::One};
inline constexpr DVector2 DVector2::Down = -Up;
inline constexpr DVector2 DVector2::MinValue{F64::MinValue};
inline constexpr DVector2 DVector2::MaxValue{F64::MaxValue};

} // namespace vellora
