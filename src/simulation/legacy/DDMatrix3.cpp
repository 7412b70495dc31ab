/*
 * Builds, combines, inverts and decomposes 3x3 matrices, mostly by way of their three columns,
 * which are the images of the axes. CreateFromMatrix and GetDMatrix3 keep the rotation while the
 * entries change places, and SetColumn makes the round trip through both. ToAxisAngle undoes
 * FromAxisAngle, with AxisOfHalfTurn for the one angle at which the usual formula loses the axis.
 */
#include "simulation/legacy/DDMatrix3.h"

#include <fmt/core.h>

namespace vellora {
namespace {

DVector3 ScaledToUnitLength(const DVector3& vector) {
    return vector * DMath::InvSqrt(vector.LengthSquared());
}

/// For a half turn, whose matrix is symmetric: the largest diagonal entry gives the most precise component.
DVector3 AxisOfHalfTurn(const DDMatrix3& m) {
    // A half turn has 2x² - 1 and its like on the diagonal, so the sum under the root is 4x².
    // About the x axis the diagonal is 1, -1, -1, which gives 1 + 2 + 1 = 4 and a component of 1.
    const auto component = [](F64 own, F64 others) { return F64::Half * DMath::Sqrt(own - others + 1); };
    if (m.M11 >= m.M22 && m.M11 >= m.M33) {
        const F64 x = component(m.M11, m.M22 + m.M33);
        // M12 is 2xy and M13 is 2xz, so dividing by 2x gives the rest with signs that agree.
        return {x, F64::Half / x * m.M12, F64::Half / x * m.M13};
    }
    if (m.M22 > m.M11 && m.M22 >= m.M33) {
        const F64 y = component(m.M22, m.M11 + m.M33);
        return {F64::Half / y * m.M12, y, F64::Half / y * m.M23};
    }
    const F64 z = component(m.M33, m.M11 + m.M22);
    return {F64::Half / z * m.M13, F64::Half / z * m.M23, z};
}

} // namespace

DDMatrix3 DDMatrix3::FromEntries(std::span<const F64, 9> e, bool isRowMajor) {
    const DDMatrix3 matrix{e[0], e[1], e[2], e[3], e[4], e[5], e[6], e[7], e[8]};
    // The entries were laid out row by row, so a column-major list has arrived transposed.
    return isRowMajor ? matrix : matrix.Transpose();
}

DDMatrix3 DDMatrix3::FromAxisAngle(const DVector3& axis, F64 angle) {
    const auto [x, y, z] = axis;
    const F64 c = DMath::Cos(angle);
    const F64 s = DMath::Sin(angle);
    const F64 t = F64::One - c;
    // For a quarter turn about z, c is 0 and s is 1, so the first column becomes (0, 1, 0): x
    // turns into y.
    return FromRows({x * x * t + c, x * y * t - z * s, x * z * t + y * s},
                    {x * y * t + z * s, y * y * t + c, y * z * t - x * s},
                    {x * z * t - y * s, y * z * t + x * s, z * z * t + c});
}

DDMatrix3 DDMatrix3::CreateFromMatrix(const DMatrix3& matrix) {
    return FromColumns(matrix.GetColumn(0), matrix.GetColumn(1), matrix.GetColumn(2));
}

DDMatrix3 DDMatrix3::CreateFromQuaternion(const DQuaternion& quaternion) {
    return CreateFromMatrix(DMatrix3::CreateFromQuaternion(quaternion));
}

void DDMatrix3::SetColumn(int column, const DVector3& value) {
    DMatrix3 transposed = GetDMatrix3();
    transposed.SetColumn(column, value);
    *this = CreateFromMatrix(transposed);
}

void DDMatrix3::SetRow(int row, const DVector3& value) {
    DDMatrix3 transposed = Transpose();
    transposed.SetColumn(row, value);
    *this = transposed.Transpose();
}

DDMatrix3 DDMatrix3::Inverse() const {
    const F64 determinant = Determinant();
    if (DMath::Abs(determinant) <= DMath::EPSILON) {
        return MakeZero();
    }
    // Up × Forward is at right angles to both, and its dot product with Side is the determinant.
    // For a diagonal of 2, 4 and 5 the first row is (20, 0, 0) / 40, or 0.5.
    return FromRows(Up().Cross(Forward()), Forward().Cross(Side()), Side().Cross(Up())) / determinant;
}

void DDMatrix3::Orthonormalize() {
    const DVector3 side = ScaledToUnitLength(Side());
    // Side keeps its direction, and each later column loses its share along those already done, so
    // the order decides the result.
    const DVector3 up = ScaledToUnitLength(Up() - side * side.Dot(Up()));
    const DVector3 forward = ScaledToUnitLength(Forward() - side * side.Dot(Forward()) - up * up.Dot(Forward()));
    *this = FromColumns(side, up, forward);
}

DDMatrix3::AxisAngle DDMatrix3::ToAxisAngle() const {
    // The diagonal of a rotation adds up to 1 + 2 cos(angle). Rounding can take the cosine past 1
    // or -1, hence the clamp.
    const F64 angle = DMath::Acos(DMath::Clamp(F64::Half * (M11 + M22 + M33 - 1), F64::Neg1, F64::One));
    if (angle <= 0) {
        return {DVector3::Left, angle};
    }
    // These differences are the axis times 2 sin(angle), so they vanish at a half turn, and also
    // near no turn at all, which the test of the angle keeps apart.
    DVector3 axis{M32 - M23, M13 - M31, M21 - M12};
    // Acos stops just short of pi, so a half turn is known by its symmetry.
    const bool isHalfTurn = axis.Normalize() == 0 && angle > DMath::PI_PER_2;
    return {isHalfTurn ? AxisOfHalfTurn(*this) : axis, angle};
}

std::string DDMatrix3::ToString() const {
    const auto row = [this](int index) {
        const auto [a, b, c] = GetRow(index);
        return fmt::format("{{{}}} {{{}}} {{{}}}", a.ToString(), b.ToString(), c.ToString());
    };
    return fmt::format("{} | {} | {}", row(0), row(1), row(2));
}

DDMatrix3 DDMatrix3::operator*(const DDMatrix3& other) const {
    return FromColumns(*this * other.Side(), *this * other.Up(), *this * other.Forward());
}

DDMatrix3 DDMatrix3::operator/(F64 divisor) const {
    return FromColumns(Side() / divisor, Up() / divisor, Forward() / divisor);
}

DDMatrix3 DDMatrix3::operator+(const DDMatrix3& other) const {
    return FromColumns(Side() + other.Side(), Up() + other.Up(), Forward() + other.Forward());
}

} // namespace vellora
