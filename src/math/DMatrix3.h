#pragma once

#include "math/DQuaternion.h"

namespace vellora {

/// A fixed-point 3x3 matrix that acts on row vectors, so the rows of a rotation are the images of the axes. Mrc is the
/// element in row r and column c. Angles are in radians.
struct DMatrix3 {
    F64 M11, M12, M13;
    F64 M21, M22, M23;
    F64 M31, M32, M33;

    static const DMatrix3 Zero, Identity;

    constexpr DMatrix3() = default;
    constexpr DMatrix3(F64 m11, F64 m12, F64 m13, F64 m21, F64 m22, F64 m23, F64 m31, F64 m32, F64 m33)
        : M11(m11), M12(m12), M13(m13), M21(m21), M22(m22), M23(m23), M31(m31), M32(m32), M33(m33) {}
    /// A diagonal matrix.
    constexpr DMatrix3(F64 m11, F64 m22, F64 m33) : M11(m11), M22(m22), M33(m33) {}

    static constexpr DMatrix3 FromRows(const DVector3& u, const DVector3& v, const DVector3& w) {
        return {u.X, u.Y, u.Z, v.X, v.Y, v.Z, w.X, w.Y, w.Z};
    }
    static constexpr DMatrix3 FromColumns(const DVector3& u, const DVector3& v, const DVector3& w) {
        return Transpose(FromRows(u, v, w));
    }

    static DMatrix3 CreateRotationX(F64 angle);
    static DMatrix3 CreateRotationY(F64 angle);
    static DMatrix3 CreateRotationZ(F64 angle);
    /// The quaternion is not normalised first.
    static DMatrix3 CreateFromQuaternion(const DQuaternion& q);
    /// For a quaternion that keeps its scalar part in X and its vector in Y, Z, W; the result acts on column vectors.
    static DMatrix3 CreateFromQuaternionTest(const DQuaternion& q);
    static DMatrix3 CreateFromYawPitchRoll(F64 yaw, F64 pitch, F64 roll);
    static DMatrix3 CreateFromAxisAngle(const DVector3& axis, F64 angle);

    // These three are named for the column-vector view of the same transform: a "column" is the image of an axis,
    // stored in Mr1..Mr3. An index other than 0 or 1 means the last.
    constexpr DVector3 GetColumn(int index) const {
        switch (index) {
            case 0: return {M11, M12, M13};
            case 1: return {M21, M22, M23};
            default: return {M31, M32, M33};
        }
    }
    constexpr DVector3 GetRow(int index) const { return Transpose(*this).GetColumn(index); }
    void SetColumn(int index, const DVector3& value);

    static constexpr DMatrix3 Transpose(const DMatrix3& m) {
        return {m.M11, m.M21, m.M31, m.M12, m.M22, m.M32, m.M13, m.M23, m.M33};
    }
    static DMatrix3 Absolute(const DMatrix3& matrix);
    F64 Determinant() const;
    /// Divides each element by the determinant; all MaxValue for a singular matrix.
    static DMatrix3 Inverse(const DMatrix3& matrix);
    /// Multiplies by the determinant's reciprocal, which rounds differently from Inverse.
    static DMatrix3 Invert(const DMatrix3& matrix);

    /// The row vector times this matrix, although it is written on the right.
    constexpr DVector3 operator*(const DVector3& v) const {
        return {M11 * v.X + M21 * v.Y + M31 * v.Z, M12 * v.X + M22 * v.Y + M32 * v.Z,
                M13 * v.X + M23 * v.Y + M33 * v.Z};
    }
    /// This matrix is applied first.
    DMatrix3 operator*(const DMatrix3& other) const;
    DMatrix3 operator*(F64 scale) const;
    DMatrix3 operator+(const DMatrix3& other) const;
    DMatrix3 operator-(const DMatrix3& other) const { return *this + -other; }
    DMatrix3 operator-() const;

    constexpr bool operator==(const DMatrix3&) const = default;
};

inline constexpr DMatrix3 DMatrix3::Zero{};
inline constexpr DMatrix3 DMatrix3::Identity{F64::One, F64::One, F64::One};

} // namespace vellora
