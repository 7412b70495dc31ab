/*
 * Lets tests write fixed-point values as doubles, compare vectors within a tolerance and read them
 * in failure messages. GoogleTest finds the PrintTo overloads through the argument's type, which
 * is why they sit outside the test namespace.
 */
#pragma once

#include "math/DVector3.h"

#include <gtest/gtest.h>

#include <ostream>

namespace vellora {

inline void PrintTo(F64 value, std::ostream* stream) {
    *stream << value.ToString() << " (raw " << value.Raw << ')';
}

inline void PrintTo(const DVector3& vector, std::ostream* stream) {
    *stream << vector.ToString();
}

} // namespace vellora

namespace vellora::test {

constexpr F64 Fixed(double value) {
    return F64::FromDouble(value);
}

constexpr DVector3 Fixed(double x, double y, double z) {
    return {Fixed(x), Fixed(y), Fixed(z)};
}

inline testing::AssertionResult IsNear(const DVector3& actual, const DVector3& expected, double tolerance = 1e-5) {
    // The larger of a difference and its negation is its absolute value, so the tolerance bounds
    // each axis, not the distance.
    const DVector3 error = DVector3::Max(actual - expected, expected - actual);
    if (DMath::Max(error.X, error.Y, error.Z) <= Fixed(tolerance)) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << actual.ToString() << " is not near " << expected.ToString();
}

} // namespace vellora::test
