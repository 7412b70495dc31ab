#pragma once

#include "math/DMatrix3.h"

#include <span>
#include <string>

namespace vellora {

/// A 3x3 matrix that acts on column vectors, so the same rotation as a DMatrix3 has the transposed entries. It is the
/// articulated model's, but FromAxisAngle and GetDQuaternion also turn the board in every race.
///
/// A row or column index other than 0 or 1 means the last.
struct DDMatrix3 {
    F64 M11, M12, M13;
    F64 M21, M22, M23;
    F64 M31, M32, M33;

    struct AxisAngle {
        DVector3 Axis;
        /// From 0 to pi.
        F64 Angle;
    };

    static constexpr DDMatrix3 MakeZero() { return {}; }
    static constexpr DDMatrix3 MakeIdentity() { return MakeDiagonal(F64::One, F64::One, F64::One); }
    static constexpr DDMatrix3 MakeDiagonal(F64 a, F64 b, F64 c) { return {.M11 = a, .M22 = b, .M33 = c}; }
    static constexpr DDMatrix3 MakeTensorProduct(const DVector3& u, const DVector3& v) {
        return FromRows(v * u.X, v * u.Y, v * u.Z);
    }
    static constexpr DDMatrix3 FromRows(const DVector3& u, const DVector3& v, const DVector3& w) {
        return {u.X, u.Y, u.Z, v.X, v.Y, v.Z, w.X, w.Y, w.Z};
    }
    static constexpr DDMatrix3 FromColumns(const DVector3& u, const DVector3& v, const DVector3& w) {
        return FromRows(u, v, w).Transpose();
    }
    static DDMatrix3 FromEntries(std::span<const F64, 9> entries, bool isRowMajor);
    /// Right-handed, about an axis of unit length, in radians.
    static DDMatrix3 FromAxisAngle(const DVector3& axis, F64 angle);

    // These keep the rotation, and so transpose the entries.
    static DDMatrix3 CreateFromMatrix(const DMatrix3& matrix);
    static DDMatrix3 CreateFromQuaternion(const DQuaternion& quaternion);
    DMatrix3 GetDMatrix3() const { return Transpose().GetDMatrix3Internal(); }
    /// Not normalised.
    DQuaternion GetDQuaternion() const { return DQuaternion::CreateFromMatrix(GetDMatrix3()); }

    // These keep the entries, and so invert the rotation.
    void SetFromMatrix(const DMatrix3& matrix) { *this = CreateFromMatrix(matrix).Transpose(); }
    DMatrix3 GetDMatrix3Internal() const { return {M11, M12, M13, M21, M22, M23, M31, M32, M33}; }
    DQuaternion GetQuaternionInternal() const { return DQuaternion::CreateFromMatrix(GetDMatrix3Internal()); }

    DVector3 Side() const { return {M11, M21, M31}; }
    DVector3 Up() const { return {M12, M22, M32}; }
    DVector3 Forward() const { return {M13, M23, M33}; }
    DVector3 GetColumn(int column) const { return column == 0 ? Side() : column == 1 ? Up() : Forward(); }
    DVector3 GetRow(int row) const { return Transpose().GetColumn(row); }
    void SetColumn(int column, const DVector3& value);
    void SetRow(int row, const DVector3& value);

    constexpr DDMatrix3 Transpose() const { return {M11, M21, M31, M12, M22, M32, M13, M23, M33}; }
    F64 Determinant() const { return GetRow(0).Dot(GetRow(1).Cross(GetRow(2))); }
    /// Zero when the determinant is within DMath::EPSILON of zero.
    DDMatrix3 Inverse() const;
    /// Gram-Schmidt on the columns, in their order.
    void Orthonormalize();
    AxisAngle ToAxisAngle() const;

    /// Such as "{1} {0} {0} | {0} {1} {0} | {0} {0} {1}".
    std::string ToString() const;

    /// `other` is applied first.
    DDMatrix3 operator*(const DDMatrix3& other) const;
    DVector3 operator*(const DVector3& v) const { return GetDMatrix3() * v; }
    DDMatrix3 operator*(F64 scale) const { return FromColumns(Side() * scale, Up() * scale, Forward() * scale); }
    /// One reciprocal and nine products; all MaxValue for zero.
    DDMatrix3 operator/(F64 divisor) const;
    DDMatrix3 operator+(const DDMatrix3& other) const;
    DDMatrix3 operator-(const DDMatrix3& other) const { return *this + -other; }
    DDMatrix3 operator-() const { return FromColumns(-Side(), -Up(), -Forward()); }

    bool operator==(const DDMatrix3&) const = default;
};

} // namespace vellora
