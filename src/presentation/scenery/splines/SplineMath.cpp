/*
 * Blends rotations and eases time in floats. GetSquadIntermediate averages, as logarithms, the
 * turns from a rotation to its two neighbours, and GetQuatSquad mixes two Slerps by a third. Where
 * a sine nears zero, the logarithm, the exponential and Slerp change to a form that doesn't divide
 * by it.
 */
#include "presentation/scenery/splines/SplineMath.h"

#include <cmath>

namespace vellora::SplineMath {
namespace {

using engine::Pi;
using engine::Quaternion;
using engine::Vector3;

constexpr float SmallestSine = 0.0001f;
constexpr float SlerpEpsilon = 0.00001f;

Vector3 VectorPart(Quaternion q) {
    return {q.x, q.y, q.z};
}

} // namespace

float Ease(float t, float k1, float k2) {
    const float total = k1 * 2 / Pi + k2 - k1 + (1 - k2) * 2 / Pi;
    if (t >= 0 && t < k1) {
        return k1 * (2 / Pi) * (std::sin(t / k1 * Pi / 2 - Pi / 2) + 1) / total;
    }
    return t >= 0 && t < k2 ? (2 * k1 / Pi + t - k1) / total : t;
}

Quaternion GetQuatLog(Quaternion q) {
    // Rounding can bring w to 1 or beyond, where acos would give NaN, so the angle is then 0.
    const float angle = std::abs(q.w) < 1 ? std::acos(q.w) : 0;
    const float sine = std::sin(angle);
    return {0, VectorPart(q) * (std::abs(sine) > SmallestSine ? angle / sine : 1)};
}

Quaternion GetQuatExp(Quaternion q) {
    const float angle = glm::length(VectorPart(q));
    const float sine = std::sin(angle);
    return {std::cos(angle), VectorPart(q) * (std::abs(sine) > SmallestSine ? sine / angle : 1)};
}

Quaternion Slerp(Quaternion p, Quaternion q, float t) {
    const float cosine = glm::dot(p, q);
    if (1 + cosine <= SlerpEpsilon) {
        const float own = std::sin((1 - t) * Pi / 2);
        const float across = std::sin(t * Pi / 2);
        return {p.z, own * p.x - across * p.y, own * p.y + across * p.x, own * p.z - across * p.w};
    }
    // Nearly equal rotations would divide by a sine close to zero, so they are mixed linearly.
    if (1 - cosine <= SlerpEpsilon) {
        return p * (1 - t) + q * t;
    }
    const float angle = std::acos(cosine);
    return (p * std::sin((1 - t) * angle) + q * std::sin(t * angle)) / std::sin(angle);
}

Quaternion GetSquadIntermediate(Quaternion q0, Quaternion q1, Quaternion q2) {
    const Quaternion inverse = glm::conjugate(q1);
    return q1 * GetQuatExp((GetQuatLog(inverse * q0) + GetQuatLog(inverse * q2)) * -0.25f);
}

Quaternion GetQuatSquad(float t, Quaternion q0, Quaternion q1, Quaternion a0, Quaternion a1) {
    // The weight is 0 at both ends and 0.5 halfway, so the path starts at q0 and ends at q1.
    return Slerp(Slerp(q0, q1, t), Slerp(a0, a1, t), 2 * t * (1 - t));
}

} // namespace vellora::SplineMath
