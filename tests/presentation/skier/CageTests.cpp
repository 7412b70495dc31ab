/*
 * Compares the cage's direct way to its limit surface with the slow one, repeated subdivision,
 * point by point. A closed box and an open, bent sheet are used, so that points within a surface
 * and points on a border are both covered.
 */
#include "presentation/skier/models/Cage.h"

#include <gtest/gtest.h>

namespace vellora {
namespace {

using engine::Vector3;

// The three bits of the corner's number choose its x, y and z: corner 5 is binary 101 and lies at
// (2, 0, 0.5).
Cage Box() {
    Cage cage;
    for (int corner = 0; corner < 8; ++corner) {
        cage.Points.push_back({Vector3(corner & 1, (corner >> 1) & 1, (corner >> 2) & 1) * Vector3(2.0f, 1.0f, 0.5f)});
    }
    cage.Quads = {{{0, 1, 3, 2}}, {{4, 6, 7, 5}}, {{0, 4, 5, 1}}, {{2, 3, 7, 6}}, {{0, 2, 6, 4}}, {{1, 5, 7, 3}}};
    return cage;
}

/// Four by three points, bent, with a border all round.
Cage Sheet() {
    Cage cage;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            cage.Points.push_back({Vector3(column, row, 0.3f * static_cast<float>(column * column) - row)});
        }
    }
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Points are stored row by row, four to a row, so the quad at row 1, column 1 has the
            // corners 5, 9, 10 and 6.
            const int corner = row * 4 + column;
            cage.Quads.push_back({{corner, corner + 4, corner + 5, corner + 1}});
        }
    }
    return cage;
}

TEST(CageTest, EachPointOnTheSurfaceIsWhereEndlessSubdivisionTakesIt) {
    for (const Cage& cage : {Box(), Sheet()}) {
        Cage finer = cage;
        // Seven steps bring the old points close enough to their limit for the tolerance of 1e-3.
        for (int step = 0; step < 7; ++step) {
            finer = finer.Subdivided();
        }
        const Cage limit = cage.OnSurface();
        ASSERT_EQ(limit.Points.size(), cage.Points.size());
        EXPECT_EQ(limit.Quads.size(), cage.Quads.size());
        for (std::size_t point = 0; point < cage.Points.size(); ++point) {
            // A subdivided cage keeps the old points first, moved a step closer to where they end.
            EXPECT_LT(glm::distance(limit.Points[point].Position, finer.Points[point].Position), 1e-3f) << point;
        }
    }
}

} // namespace
} // namespace vellora
