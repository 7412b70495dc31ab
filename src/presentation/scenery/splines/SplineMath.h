#pragma once

#include "engine/scene/Math.h"

/// DSplineMath in the engine's floats, for what no replay depends on. Results are not normalised.
namespace vellora::SplineMath {

/// Accelerates along a sine until `k1` and then runs straight until `k2`. Outside [0, k2) it gives `t` itself.
float Ease(float t, float k1, float k2);

engine::Quaternion GetQuatLog(engine::Quaternion q);
/// Ignores w.
engine::Quaternion GetQuatExp(engine::Quaternion q);

/// Doesn't look for the shorter way round, and ignores `q` when it is opposite to `p`.
engine::Quaternion Slerp(engine::Quaternion p, engine::Quaternion q, float t);

/// The control rotation at `q1` that makes the path through the three smooth.
engine::Quaternion GetSquadIntermediate(engine::Quaternion q0, engine::Quaternion q1, engine::Quaternion q2);
/// From `q0` to `q1`, whose control rotations are `a0` and `a1`.
engine::Quaternion GetQuatSquad(float t, engine::Quaternion q0, engine::Quaternion q1, engine::Quaternion a0,
                                engine::Quaternion a1);

} // namespace vellora::SplineMath
