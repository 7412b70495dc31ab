/*
 * Builds quaternions from angles and matrices, interpolates between them and rotates vectors.
 * Rotating goes through DRotator, whose constructor normalises the quaternion, so a single product
 * with a vector pays for a square root each time.
 */
#include "math/DQuaternion.h"

#include "math/DMatrix3.h"

namespace vellora {
namespace {

// The member order matters: callers unpack it as sine, then cosine.
struct HalfAngle {
    F64 Sin, Cos;

    explicit HalfAngle(F64 angle) : Sin(DMath::Sin(angle * F64::Half)), Cos(DMath::Cos(angle * F64::Half)) {}
};

/// The largest component of a quaternion, and the factor that gives the other three from a matrix's elements.
struct Pivot {
    F64 Component, Factor;

    // The root is twice the component c, so the factor is 1 / (4c). For the identity matrix, trace
    // + 1 = 4 gives a root of 2, W = 1 and a factor of 0.25.
    explicit Pivot(F64 fourTimesItsSquare) {
        const F64 root = DMath::Sqrt(fourTimesItsSquare);
        Component = root * F64::Half;
        Factor = F64::Half / root;
    }
};

} // namespace

DQuaternion DQuaternion::FromAxisAngle(const DVector3& axisNormalized, F64 angle) {
    const DVector3 vector = axisNormalized * DMath::Sin(angle);
    return {vector.X, vector.Y, vector.Z, DMath::Cos(angle)};
}

// Equals the product yaw * pitch * roll, so roll is applied first and yaw last.
DQuaternion DQuaternion::CreateFromYawPitchRoll(F64 yaw, F64 pitch, F64 roll) {
    const auto [sy, cy] = HalfAngle(yaw);
    const auto [sp, cp] = HalfAngle(pitch);
    const auto [sr, cr] = HalfAngle(roll);
    return {cy * sp * cr + sy * cp * sr, sy * cp * cr - cy * sp * sr, cy * cp * sr - sy * sp * cr,
            cy * cp * cr + sy * sp * sr};
}

// Expects a pure rotation. The branches pick a component whose root is at least 1, which keeps the
// division in Pivot accurate. A half turn about X has the diagonal 1, -1, -1: the trace is -1, so
// the X branch runs with 4 and gives X = 1.
DQuaternion DQuaternion::CreateFromMatrix(const DMatrix3& m) {
    if (const F64 trace = m.M11 + m.M22 + m.M33; trace > 0) {
        const auto [w, factor] = Pivot(trace + 1);
        return {(m.M23 - m.M32) * factor, (m.M31 - m.M13) * factor, (m.M12 - m.M21) * factor, w};
    }
    if (m.M11 >= m.M22 && m.M11 >= m.M33) {
        const auto [x, factor] = Pivot(1 + m.M11 - m.M22 - m.M33);
        return {x, (m.M12 + m.M21) * factor, (m.M13 + m.M31) * factor, (m.M23 - m.M32) * factor};
    }
    if (m.M22 > m.M33) {
        const auto [y, factor] = Pivot(1 + m.M22 - m.M11 - m.M33);
        return {(m.M21 + m.M12) * factor, y, (m.M32 + m.M23) * factor, (m.M31 - m.M13) * factor};
    }
    const auto [z, factor] = Pivot(1 + m.M33 - m.M11 - m.M22);
    return {(m.M31 + m.M13) * factor, (m.M32 + m.M23) * factor, z, (m.M12 - m.M21) * factor};
}

DQuaternion DQuaternion::Normalized(const DQuaternion& q) {
    // For a zero quaternion the reciprocal saturates at MaxValue, and multiplying by zero still
    // gives zero.
    return q * (F64::One / q.Length());
}

DQuaternion DQuaternion::Slerp(const DQuaternion& a, const DQuaternion& b, F64 t) {
    const F64 cosine = Dot(a, b);
    const F64 angle = DMath::Acos(DMath::Abs(cosine));
    // The sine of so small an angle is too close to zero to divide by, so `a` is returned whatever
    // `t` is.
    if (DMath::Abs(angle) < DMath::EPSILON) {
        return a;
    }
    const F64 inverseSine = F64::One / DMath::Sin(angle);
    const F64 weightA = DMath::Sin((1 - t) * angle) * inverseSine;
    const F64 weightB = DMath::Sin(t * angle) * inverseSine;
    // `b` and `-b` are the same rotation; flipping the weight takes the nearer one. A cosine of
    // -0.5 with t = 0.5 gives weights of 0.577 and -0.577.
    return a * weightA + b * (cosine < 0 ? -weightB : weightB);
}

DVector3 DQuaternion::operator*(const DVector3& vector) const {
    return DRotator(*this) * vector;
}

// The conjugate stands in for the inverse, which holds only because `unit` is normalised.
// Regrouping the two products could change the rounding.
DVector3 DRotator::operator*(const DVector3& vector) const {
    const DQuaternion rotated =
        unit * (DQuaternion(vector.X, vector.Y, vector.Z, F64::Zero) * DQuaternion::Conjugate(unit));
    return {rotated.X, rotated.Y, rotated.Z};
}

} // namespace vellora
