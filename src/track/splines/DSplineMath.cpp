/*
 * Supplies the easing of a segment's fraction and the spherical blending of its rotations. Squad
 * takes logarithms of the neighbouring rotations, turns their average back into a control rotation
 * by the exponential, and blends nodes and controls with three slerps. Quaternions are expected to
 * have unit length.
 */
#include "track/splines/DSplineMath.h"

namespace vellora::DSplineMath {
namespace {

using DMath::PI;
using DMath::Sin;

DVector3 VectorOf(const DQuaternion& q) {
    return {q.X, q.Y, q.Z};
}

DQuaternion Compose(const DVector3& vector, F64 w) {
    return {vector.X, vector.Y, vector.Z, w};
}

} // namespace

// With k1 = 0 and k2 = 1 the total distance is 1 and t comes back unchanged; the branch that
// divides by k1 is then not reached.
F64 Ease(F64 t, F64 k1, F64 k2) {
    const F64 easeInDistance = k1 * 2 / PI;
    const F64 totalDistance = easeInDistance + k2 - k1 + (1 - k2) * 2 / PI;
    if (t < 0) {
        return t;
    }
    if (t < k1) {
        return k1 * (2 / PI) * (Sin(t / k1 * PI / 2 - PI / 2) + 1) / totalDistance;
    }
    return t < k2 ? (easeInDistance + t - k1) / totalDistance : t;
}

DQuaternion GetQuatLog(const DQuaternion& q) {
    DVector3 vector = VectorOf(q);
    if (DMath::Abs(q.W) < 1) {
        const F64 angle = DMath::Acos(q.W);
        const F64 sine = Sin(angle);
        // For a tiny angle the ratio is practically 1, so skipping it avoids dividing by almost
        // zero.
        if (DMath::Abs(sine) > DMath::THOUSANDTH) {
            vector *= angle / sine;
        }
    }
    return Compose(vector, F64::Zero);
}

DQuaternion GetQuatExp(const DQuaternion& q) {
    DVector3 vector = VectorOf(q);
    const F64 angle = vector.Length();
    const F64 sine = Sin(angle);
    if (DMath::Abs(sine) > DMath::THOUSANDTH) {
        vector *= sine / angle;
    }
    return Compose(vector, DMath::Cos(angle));
}

DQuaternion Slerp(const DQuaternion& p, const DQuaternion& q, F64 t) {
    constexpr F64 Tolerance = F64::One / 100000;
    const F64 cosine = DQuaternion::Dot(p, q);
    if (1 + cosine <= Tolerance) {
        const F64 along = Sin((1 - t) * PI * F64::Half);
        const F64 across = Sin(t * PI * F64::Half);
        return {along * p.X - across * p.Y, along * p.Y + across * p.X, along * p.Z - across * p.W, p.Z};
    }
    // The sine below would be close to zero, and a straight blend is as good over so small an
    // angle.
    if (1 - cosine <= Tolerance) {
        return p * (1 - t) + q * t;
    }
    // At a cosine of 0 and t = 0.5, both weights are about 0.707. A negative cosine isn't flipped
    // here; AlignRotations does that for the nodes.
    const F64 angle = DMath::Acos(cosine);
    const F64 inverseSine = 1 / Sin(angle);
    return p * (Sin((1 - t) * angle) * inverseSine) + q * (Sin(t * angle) * inverseSine);
}

// For evenly spaced rotations about one axis the two logarithms cancel and the result is q1.
DQuaternion GetSquadIntermediate(const DQuaternion& q0, const DQuaternion& q1, const DQuaternion& q2) {
    const DQuaternion inverse = DQuaternion::Conjugate(q1);
    return q1 * GetQuatExp((GetQuatLog(inverse * q0) + GetQuatLog(inverse * q2)) * -DMath::QUARTER);
}

DQuaternion GetQuatSquad(F64 t, const DQuaternion& q0, const DQuaternion& q1, const DQuaternion& a0,
                         const DQuaternion& a1) {
    // The outer weight is 0 at both ends and 0.5 in the middle, so the blend passes through q0 and
    // q1.
    return Slerp(Slerp(q0, q1, t), Slerp(a0, a1, t), 2 * t * (1 - t));
}

} // namespace vellora::DSplineMath
