/*
 * Checks the matrix types and the random generator against values worked out by hand or pinned.
 * Most matrix results pass through IsNear, directly or through ExpectNear, because fixed-point
 * rotation rounds; EXPECT_EQ marks results that must match exactly. The matrices multiply column
 * vectors, so in a product the right-hand factor acts first.
 */
#include "simulation/legacy/DDMatrix2.h"
#include "simulation/legacy/DDMatrix3.h"
#include "simulation/legacy/DetRandom.h"
#include "support/FixedPoint.h"

namespace vellora {
namespace {

using namespace test;

void ExpectNear(const DDMatrix3& actual, const DDMatrix3& expected) {
    for (const int column : {0, 1, 2}) {
        EXPECT_TRUE(IsNear(actual.GetColumn(column), expected.GetColumn(column)));
    }
}

TEST(DDMatrix3, ActsOnColumnsAndKeepsTheRotationThroughEveryConversion) {
    // The squares 0.2304, 0.36 and 0.4096 add up to 1, so the axis has unit length and can be
    // compared directly with the axis read back.
    const DVector3 axis = Fixed(0.48, 0.6, 0.64);
    const DVector3 point = Fixed(1, -2, 3);
    const DDMatrix3 turn = DDMatrix3::FromAxisAngle(axis, DMath::TWO);
    EXPECT_TRUE(IsNear(turn * point, point.Rotate(axis, DMath::TWO)));
    EXPECT_TRUE(IsNear(turn.GetDQuaternion() * point, turn * point));
    // GetQuaternionInternal must hold the opposite rotation to GetDQuaternion: it takes the turned
    // point back to where it started.
    EXPECT_TRUE(IsNear(turn.GetQuaternionInternal() * (turn * point), point));
    ExpectNear(DDMatrix3::CreateFromQuaternion(turn.GetDQuaternion()), turn);
    EXPECT_TRUE(IsNear(turn.ToAxisAngle().Axis * turn.ToAxisAngle().Angle, axis * DMath::TWO));

    const DDMatrix3 stretch = DDMatrix3::MakeDiagonal(Fixed(1), Fixed(2), Fixed(3));
    EXPECT_TRUE(IsNear(turn * stretch * point, turn * (stretch * point)));

    for (const DVector3& main : {DVector3::Left, DVector3::Up, DVector3::Backward}) {
        // Twice the tensor product minus the identity keeps `main` and negates what is
        // perpendicular to it. Such a matrix is symmetric, so its axis cannot be read from
        // differences of mirrored entries.
        const DDMatrix3 halfTurn = DDMatrix3::MakeTensorProduct(main, main) * DMath::TWO - DDMatrix3::MakeIdentity();
        EXPECT_TRUE(IsNear(halfTurn.ToAxisAngle().Axis, main));
    }
}

TEST(DDMatrix3, InvertsAndOrthonormalizes) {
    DDMatrix3 matrix = DDMatrix3::FromRows(Fixed(2, 1, 0), Fixed(0, 3, 1), Fixed(0, 1, 4));
    // Along the first column: 2 * (3 * 4 - 1 * 1) = 22.
    EXPECT_EQ(matrix.Determinant(), 22);
    ExpectNear(matrix.Inverse() * matrix, DDMatrix3::MakeIdentity());
    EXPECT_EQ(matrix.ToString(), "{2} {1} {0} | {0} {3} {1} | {0} {1} {4}");

    matrix.Orthonormalize();
    ExpectNear(matrix.Transpose() * matrix, DDMatrix3::MakeIdentity());
    EXPECT_TRUE(IsNear(matrix.Side(), DVector3::Left));

    // Indices outside 0 to 2 are accepted here. The cleared row leaves the matrix without an
    // inverse, for which the zero matrix is expected.
    matrix.SetRow(-1, DVector3::Zero);
    EXPECT_EQ(matrix.GetColumn(7).Z, 0);
    EXPECT_EQ(matrix.Inverse(), DDMatrix3::MakeZero());
}

TEST(DDMatrix2, ReadsBothOrdersAndInverts) {
    const std::array<float, 4> entries{1, 2, 3, 4};
    EXPECT_EQ(DDMatrix2::FromEntries(entries, false).GetColumnMajor(), entries);
    const DDMatrix2 matrix = DDMatrix2::FromEntries(entries, true);
    // With `true` the entries are read as the rows (1, 2) and (3, 4), so Up picks the second
    // column, (2, 4).
    EXPECT_EQ(matrix * DVector2::Up, DVector2(Fixed(2), Fixed(4)));
    EXPECT_EQ(matrix.Inverse() * (matrix * DVector2::One), DVector2::One);
    EXPECT_TRUE(DDMatrix2::MakeTensorProduct(DVector2::One, DVector2::Up).Inverse().IsZero());
    EXPECT_NEAR((DDMatrix2::FromAngle(1.5707964f) * DVector2::Left).Y.Double(), 1, 1e-6);
}

TEST(DetRandom, GivesItsKnownSequence) {
    DetRandom random;
    // Each check draws from a copy, so `random` stays at its start. The first draw is 1445749771:
    // its last digit is the 1, adding 5 gives the second value, and twice it plus one gives the
    // raw third.
    EXPECT_EQ(DetRandom(random).Next(10), 1);
    EXPECT_EQ(DetRandom(random).Next(5, 5), 1445749776);
    EXPECT_EQ(DetRandom(random).GetDNumber().Raw, 2891499543);
    for (const uint32_t expected : {1445749771u, 2509506533u, 1448685498u}) {
        EXPECT_EQ(random.Get(), expected);
    }
}

} // namespace
} // namespace vellora
