#pragma once

#include "math/DQuaternion.h"

/// Easing, and the quaternion functions behind spherical quadrangle interpolation (squad). Rotations are expected to be
/// of unit length, and results are not normalised.
namespace vellora::DSplineMath {

/// Accelerates along a sine until `k1` and then runs straight until `k2`. Outside [0, k2) it gives `t` itself, and so
/// does (0, 1) everywhere.
F64 Ease(F64 t, F64 k1, F64 k2);

DQuaternion GetQuatLog(const DQuaternion& q);
/// Ignores W.
DQuaternion GetQuatExp(const DQuaternion& q);

/// Unlike DQuaternion::Slerp it doesn't look for the shorter way round. Between opposites, which have no way that is
/// shortest, it ignores `q`.
DQuaternion Slerp(const DQuaternion& p, const DQuaternion& q, F64 t);

/// The control rotation at `q1` that makes the path through the three smooth.
DQuaternion GetSquadIntermediate(const DQuaternion& q0, const DQuaternion& q1, const DQuaternion& q2);
/// From `q0` to `q1`, whose control rotations are `a0` and `a1`.
DQuaternion GetQuatSquad(F64 t, const DQuaternion& q0, const DQuaternion& q1, const DQuaternion& a0,
                         const DQuaternion& a1);

} // namespace vellora::DSplineMath
