/*
 * Gives the plane vector its indexed access, in-place normalization, matrix transform and text
 * form; the arithmetic stays in F64, and only the text goes through double.
 */
#include "math/DVector2.h"

#include "math/DMatrix3.h"

#include <fmt/core.h>

#include <stdexcept>

namespace vellora {

F64 DVector2::operator[](int index) const {
    switch (index) {
        case 0: return X;
        case 1: return Y;
        default: throw std::out_of_range(fmt::format("{} is out of allowed range [0,1]", index));
    }
}

void DVector2::SetComponent(int index, F64 value) {
    switch (index) {
        case 0: X = value; break;
        case 1: Y = value; break;
        default: break;
    }
}

F64 DVector2::Normalize() {
    const F64 length = Length();
    // Tested before the division, since F64::One / 0 is MaxValue rather than an error.
    if (length <= DMath::EPSILON) {
        *this = Zero;
        return F64::Zero;
    }
    *this *= F64::One / length;
    return length;
}

DVector2 DVector2::Transform(DVector2 position, const DMatrix3& matrix) {
    // Component i weights row i of the matrix, so (1, 0) gives (M11, M12).
    return {position.X * matrix.M11 + position.Y * matrix.M21, position.X * matrix.M12 + position.Y * matrix.M22};
}

std::string DVector2::ToString() const {
    return fmt::format("X={} Y={}", DoubleConverter::ToExactString(X), DoubleConverter::ToExactString(Y));
}

} // namespace vellora
