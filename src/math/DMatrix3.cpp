/*
 * Builds fixed-point rotations and does the matrix arithmetic on them. The rows handed to FromRows
 * are the images of the axes, and GetColumn returns those same stored rows, which is why the code
 * below reads "columns" and writes rows. Inverse and Invert share Adjugate and differ only in how
 * they divide by the determinant.
 */
#include "math/DMatrix3.h"

namespace vellora {
namespace {

template <typename Function>
DMatrix3 MapElements(const DMatrix3& m, Function f) {
    return {f(m.M11), f(m.M12), f(m.M13), f(m.M21), f(m.M22), f(m.M23), f(m.M31), f(m.M32), f(m.M33)};
}

// Each cross product is perpendicular to two stored rows, so the matrix times this result has the
// determinant on its diagonal and zeros elsewhere. The diagonal matrix 2, 3, 4 gives 12, 8, 6;
// divided by 24 that is 1/2, 1/3, 1/4.
DMatrix3 Adjugate(const DMatrix3& m) {
    const DVector3 u = m.GetColumn(0), v = m.GetColumn(1), w = m.GetColumn(2);
    return DMatrix3::FromColumns(v.Cross(w), w.Cross(u), u.Cross(v));
}

} // namespace

// A quarter turn has c = 0 and s = 1, so Y goes to +Z and Z to -Y.
DMatrix3 DMatrix3::CreateRotationX(F64 angle) {
    const F64 c = DMath::Cos(angle), s = DMath::Sin(angle);
    return FromRows(DVector3::Left, {F64::Zero, c, s}, {F64::Zero, -s, c});
}

// The minus sign is in the first row here, because a positive turn about Y takes Z to +X and X to
// -Z.
DMatrix3 DMatrix3::CreateRotationY(F64 angle) {
    const F64 c = DMath::Cos(angle), s = DMath::Sin(angle);
    return FromRows({c, F64::Zero, -s}, DVector3::Up, {s, F64::Zero, c});
}

DMatrix3 DMatrix3::CreateRotationZ(F64 angle) {
    const F64 c = DMath::Cos(angle), s = DMath::Sin(angle);
    return FromRows({c, s, F64::Zero}, {-s, c, F64::Zero}, DVector3::Backward);
}

// Only a unit quaternion gives a rotation. With Z = W = 0.7071, zz and zw are 0.5 and the first
// row is 0, 1, 0: X goes to Y, as in CreateRotationZ for a quarter turn.
DMatrix3 DMatrix3::CreateFromQuaternion(const DQuaternion& q) {
    const F64 xx = q.X * q.X, yy = q.Y * q.Y, zz = q.Z * q.Z;
    const F64 xy = q.X * q.Y, yz = q.Y * q.Z, zx = q.Z * q.X;
    const F64 xw = q.X * q.W, yw = q.Y * q.W, zw = q.Z * q.W;
    return FromRows({1 - 2 * (yy + zz), 2 * (xy + zw), 2 * (zx - yw)},
                    {2 * (xy - zw), 1 - 2 * (zz + xx), 2 * (yz + xw)},
                    {2 * (zx + yw), 2 * (yz - xw), 1 - 2 * (yy + xx)});
}

DMatrix3 DMatrix3::CreateFromQuaternionTest(const DQuaternion& q) {
    // The two-letter products below already contain the factor 2. With X = W = 0.7071 the rows are
    // (0, -1, 0), (1, 0, 0), (0, 0, 1), the transpose of CreateRotationZ for a quarter turn.
    const F64 s = q.X, a = q.Y, b = q.Z, c = q.W;
    const F64 aa = 2 * a * a, bb = 2 * b * b, cc = 2 * c * c;
    const F64 ba = 2 * b * a, ca = 2 * c * a, cb = 2 * c * b;
    const F64 as = 2 * a * s, bs = 2 * b * s, cs = 2 * c * s;
    return FromRows({1 - (bb + cc), ba - cs, ca + bs}, {ba + cs, 1 - (aa + cc), cb - as},
                    {ca - bs, cb + as, 1 - (aa + bb)});
}

DMatrix3 DMatrix3::CreateFromYawPitchRoll(F64 yaw, F64 pitch, F64 roll) {
    return CreateFromQuaternion(DQuaternion::CreateFromYawPitchRoll(yaw, pitch, roll));
}

// Needs an axis of unit length. Unlike DQuaternion::FromAxisAngle, it turns by `angle` itself.
DMatrix3 DMatrix3::CreateFromAxisAngle(const DVector3& axis, F64 angle) {
    const F64 c = DMath::Cos(angle);
    const DVector3 s = axis * DMath::Sin(angle);
    const auto diagonal = [c](F64 square) { return square + c * (1 - square); };
    const auto mixed = [c](F64 product) { return product - c * product; };
    const F64 xy = mixed(axis.X * axis.Y), xz = mixed(axis.X * axis.Z), yz = mixed(axis.Y * axis.Z);
    return FromRows({diagonal(axis.X * axis.X), xy + s.Z, xz - s.Y}, {xy - s.Z, diagonal(axis.Y * axis.Y), yz + s.X},
                    {xz + s.Y, yz - s.X, diagonal(axis.Z * axis.Z)});
}

void DMatrix3::SetColumn(int index, const DVector3& value) {
    switch (index) {
        case 0: *this = FromRows(value, GetColumn(1), GetColumn(2)); break;
        case 1: *this = FromRows(GetColumn(0), value, GetColumn(2)); break;
        default: *this = FromRows(GetColumn(0), GetColumn(1), value); break;
    }
}

DMatrix3 DMatrix3::Absolute(const DMatrix3& matrix) {
    return MapElements(matrix, F64::Abs);
}

F64 DMatrix3::Determinant() const {
    return M11 * M22 * M33 + M12 * M23 * M31 + M13 * M21 * M32 - M31 * M22 * M13 - M32 * M23 * M11 - M33 * M21 * M12;
}

// For the diagonal 3, 1, 1 the second element is 3 / 3 = 1 here, but 3 times a truncated third,
// just under 1, in Invert.
DMatrix3 DMatrix3::Inverse(const DMatrix3& matrix) {
    const F64 determinant = matrix.Determinant();
    return MapElements(Adjugate(matrix), [determinant](F64 element) { return element / determinant; });
}

DMatrix3 DMatrix3::Invert(const DMatrix3& matrix) {
    return Adjugate(matrix) * (F64::One / matrix.Determinant());
}

DMatrix3 DMatrix3::operator*(const DMatrix3& other) const {
    // Each stored row is the image of an axis under this matrix, and `other` then transforms it.
    // With quarter turns about X and then Y, the Y axis goes to Z and on to X.
    return FromRows(other * GetColumn(0), other * GetColumn(1), other * GetColumn(2));
}

DMatrix3 DMatrix3::operator*(F64 scale) const {
    return MapElements(*this, [scale](F64 element) { return element * scale; });
}

DMatrix3 DMatrix3::operator+(const DMatrix3& other) const {
    return FromRows(GetColumn(0) + other.GetColumn(0), GetColumn(1) + other.GetColumn(1),
                    GetColumn(2) + other.GetColumn(2));
}

DMatrix3 DMatrix3::operator-() const {
    return MapElements(*this, [](F64 element) { return -element; });
}

} // namespace vellora
