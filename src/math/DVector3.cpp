/*
 * Normalizes, rotates, transforms and prints 3D vectors, and throws the index error for the
 * header's constexpr operator[].
 */
#include "math/DVector3.h"

#include "math/DMatrix3.h"

#include <fmt/core.h>

#include <stdexcept>

namespace vellora {

F64 DVector3::Normalize() {
    const F64 length = Length();
    if (length <= DMath::EPSILON) {
        *this = Zero;
        return F64::Zero;
    }
    *this *= F64::One / length;
    return length;
}

DVector3 DVector3::Normalize(const DVector3& vector) {
    const F64 length = vector.Length();
    return {vector.X / length, vector.Y / length, vector.Z / length};
}

DVector3 DVector3::Rotate(const DVector3& axis, F64 angle) const {
    // Rodrigues' formula: the part along the axis stays, and the part across it turns. With Up as
    // the axis, Left and a quarter turn, alongAxis is zero, the cosine term all but vanishes and
    // Cross(Up, Left) leaves about Forward.
    const DVector3 alongAxis = axis * Dot(axis);
    return alongAxis + (*this - alongAxis) * DMath::Cos(angle) + Cross(axis, *this) * DMath::Sin(angle);
}

DVector3 DVector3::Transform(const DVector3& position, const DMatrix3& matrix) {
    return matrix * position;
}

std::string DVector3::ToString() const {
    using DoubleConverter::ToExactString;
    return fmt::format("X={} Y={} Z={}", ToExactString(X), ToExactString(Y), ToExactString(Z));
}

void DVector3::ThrowBadIndex(int index) {
    throw std::out_of_range(fmt::format("{} is out of allowed range [0,2]", index));
}

} // namespace vellora
