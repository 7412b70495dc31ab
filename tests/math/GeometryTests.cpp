// The recorded cases in tests/data pin the bits of what a race uses. These hold the rest to the same conventions.
#include "math/DMatrix3.h"
#include "math/DVector2.h"
#include "support/FixedPoint.h"

namespace vellora {
namespace {

using test::Fixed;
using test::IsNear;

// Compares column by column within the tolerance of IsNear, and names the column that differs.
void ExpectNear(const DMatrix3& actual, const DMatrix3& expected) {
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_TRUE(IsNear(actual.GetColumn(axis), expected.GetColumn(axis))) << "axis " << axis;
    }
}

TEST(Geometry, EveryFormOfARotationAgrees) {
    const F64 yaw = Fixed(0.7), pitch = Fixed(-0.4), roll = Fixed(2.1);
    const DQuaternion q = DQuaternion::CreateFromYawPitchRoll(yaw, pitch, roll);
    const DMatrix3 matrix = DMatrix3::CreateFromYawPitchRoll(yaw, pitch, roll);

    ExpectNear(DMatrix3::CreateRotationZ(roll) * DMatrix3::CreateRotationX(pitch) * DMatrix3::CreateRotationY(yaw),
               matrix);
    ExpectNear(DMatrix3::FromRows(q.Left(), q.Up(), q.Forward()), matrix);
    // This form takes W first and yields the transpose of the others, which for a rotation is its
    // inverse.
    ExpectNear(DMatrix3::CreateFromQuaternionTest({q.W, q.X, q.Y, q.Z}), DMatrix3::Transpose(matrix));
    // The inverse of a rotation scaled by 2 is its transpose scaled by one half, so a scale left
    // out would show.
    ExpectNear(DMatrix3::Invert(matrix * F64::Two), DMatrix3::Transpose(matrix) * F64::Half);
    EXPECT_EQ(q.GetDirection(), matrix.GetColumn(2));
}

TEST(Geometry, AMatrixColumnIsTheImageOfAnAxis) {
    DMatrix3 matrix = DMatrix3::Identity;
    matrix.SetColumn(1, Fixed(4, 5, 6));

    EXPECT_EQ(matrix * DVector3::Up, Fixed(4, 5, 6));
    EXPECT_EQ(matrix.GetRow(0), Fixed(1, 4, 0));
    // An index past the end reads the third column, here still that of the identity, and does not
    // throw.
    EXPECT_EQ(matrix.GetColumn(7), DVector3::Backward);
    EXPECT_EQ(DVector2::Transform(DVector2::Up, matrix), DVector2(F64::Four, F64::Five));
    // Column 1 of the difference is (0 - 4, 1 - 5, 0 - 6), hence 4, 4 and 6 without signs.
    EXPECT_EQ(DMatrix3::Absolute(DMatrix3::Identity - matrix).GetColumn(1), Fixed(4, 4, 6));
}

TEST(Geometry, OnlyReadingAComponentOutOfRangeThrows) {
    DVector3 vector = Fixed(1, 2, 3);
    // Writing to index 3 is ignored: the 9 turns up in none of the components below.
    vector.SetComponent(3, F64::Nine);
    vector.SetComponent(1, F64::Seven);

    EXPECT_EQ(DVector3(vector[0], vector[1], vector[2]), Fixed(1, 7, 3));
    EXPECT_THROW(vector[3], std::out_of_range);
    EXPECT_THROW(DVector2::One[2], std::out_of_range);
}

TEST(Geometry, APlaneVectorWithoutDirectionNormalisesToZero) {
    DVector2 vector(F64::Three, F64::Four);
    // Normalize changes the vector and returns its former length. Exactly 5 would be a raw
    // 21474836480; the pinned value is 368 steps above it, the square root's own error.
    EXPECT_EQ(vector.Normalize().Raw, 21474836848);
    EXPECT_NEAR(vector.Y.Double(), 0.8, 1e-6);

    // A length of 0.001 already counts as none: the vector is cleared and 0 returned, so there is
    // no division by a tiny length.
    DVector2 tiny(DMath::THOUSANDTH, F64::Zero);
    EXPECT_EQ(tiny.Normalize(), F64::Zero);
    EXPECT_EQ(tiny, DVector2::Zero);
    EXPECT_EQ(DVector2::Normalize(DVector2::Zero), DVector2::Zero);
}

} // namespace
} // namespace vellora
