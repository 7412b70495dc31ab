/*
 * Checks both ways in which reading a course description can end: a refusal that names the file,
 * the line and the reason, or a course whose ground, gates, nets, ice and checkpoints match the
 * text. The refusals start from the one accepted text in Sound, which Complaint changes in one
 * place, so the expected line numbers count the lines of Sound. The last test samples the terrain
 * of an installed track and looks for steep steps.
 */
#include "base/Bytes.h"
#include "base/Files.h"
#include "framework/tracks/course/Course.h"
#include "support/TestFolders.h"

#include <gmock/gmock.h>

namespace vellora {
namespace {

using engine::Vector3;

constexpr std::string_view Sound = R"(title = "Test"
country = "Nowhere"
id = 1
seed = 1
sections = [
    { length = 50, slope = 15 },
    { length = 100, slope = 10, turn = 30, bank = 10, gates = [0, 3], nets = "left", checkpoint = true },
    { length = 100, slope = 20, jump = true, ice = 1, name = "Drop" },
]
challengers = [{ name = "A" }, { name = "B" }, { name = "C" }, { name = "D" }, { name = "E" }, { name = "F" }]
)";

// Replaces the first occurrence of original and returns the message of the CourseError, or
// "accepted". The original must occur in Sound: otherwise find gives npos and replace throws
// std::out_of_range, which isn't caught here.
std::string Complaint(std::string_view original, std::string_view replacement, std::string_view file = "Test.toml") {
    std::string text(Sound);
    text.replace(text.find(original), original.size(), replacement);
    try {
        ReadCourseDescription(text, file);
    } catch (const CourseError& error) {
        return error.what();
    }
    return "accepted";
}

// Some expectations are sums over the changed text: a turn of 30 followed by one of 40 heads 70
// degrees, and four gates in a section of 100 m stand 25 m apart, under the 30 m allowed.
TEST(CourseDescription, IsRefusedWithFileLineAndReason) {
    const struct {
        const char* Original;
        const char* Replacement;
        const char* Expected;
    } cases[] = {
        {"id = 1", "id = ", "Test.toml:3: "},
        {"id = 1", "id = 1.5", "Test.toml:3: 'id' must be a whole number"},
        {"seed = 1", "seed = 1\nsed = 2", "Test.toml:5: unknown key 'sed'"},
        {", slope = 10", "", "Test.toml:7: 'slope' is missing"},
        {"slope = 10", "slope = -2", "Test.toml:7: 'slope' must be a number from 3 to 35"},
        {"slope = 10", "slope = nan", "Test.toml:7: 'slope' must be a number"},
        {"\"left\"", "\"up\"", "Test.toml:7: 'nets' must be one of \"none\", \"left\""},
        {"length = 50", "length = 40", "Test.toml:6: the first section must be 45 m"},
        {"turn = 30", "turn = 55", "Test.toml:7: the bend is tighter"},
        {"jump = true", "turn = 40", "Test.toml:8: the course heads 70 degrees"},
        {"slope = 20", "slope = 12", "Test.toml:8: a jump must be"},
        {"[0, 3]", "[0, 11]", "Test.toml:7: the gate at 11 m does not fit"},
        {"[0, 3]", "[0, 0, 0, 0]", "Test.toml:7: the gates are less than 30 m apart"},
        {"ice = 1", "checkpoint = true", "Test.toml:8: the last section ends at the finish"},
        {"{ name = \"A\" }, ", "", "Test.toml:10: a course has 6 challengers"},
        {"\"A\"", "\"A\", setup = { carve = 50, grip = 40, speed = 11 }", "Test.toml:10: 'speed' must be"},
    };
    for (const auto& [original, replacement, expected] : cases) {
        EXPECT_THAT(Complaint(original, replacement), testing::StartsWith(expected));
    }
    EXPECT_THAT(Complaint("", "", "Piste2.toml"), testing::HasSubstr("ASCII letters"));
    EXPECT_EQ(Complaint("", ""), "accepted");
}

TEST(Course, FollowsItsDescription) {
    const Course course(ReadCourseDescription(Sound, "Test.toml"));
    const Terrain& ground = course.Ground;
    const float start = CentreLine::StartDistance;

    // Distance is measured along the slope, so 10 m at 15 degrees drop 10 * sin 15 = 2.59 m.
    // Measured on the level it would be 2.68 m, outside the tolerance.
    EXPECT_NEAR(ground.PointAt(start + 5, 0).y - ground.PointAt(start + 15, 0).y, 2.59f, 0.02f) << "15 degrees";
    EXPECT_NEAR(ground.Line().At(start + 250).Forward.x, 0.5f, 0.01f) << "30 degrees to the right";
    EXPECT_NEAR(ground.PointAt(start + 100, -10).y - ground.PointAt(start + 100, 10).y, 3.5f, 0.1f) << "banked";

    ASSERT_EQ(course.Gates.size(), 2u);
    const Vector3 left = course.Gates[1].Left;
    const CoursePlace flag = ground.Line().Locate(left.x, left.z, 50).value();
    // The values in gates are sideways offsets, not distances. The second section runs from 50 to
    // 150 m, its second gate stands at 125 m, and the left flag is 4.5 m to the left of offset 3.
    EXPECT_NEAR(flag.Distance, start + 125, 0.01f);
    EXPECT_NEAR(flag.Offset, 3 - 4.5f, 0.01f);

    ASSERT_EQ(course.Checkpoints.size(), 2u);
    // The second section gives one checkpoint and the finish the other, at 50 + 100 + 100 m.
    EXPECT_EQ(course.Checkpoints.back().Distance, start + 250);
    ASSERT_EQ(course.Nets.size(), 1u);
    EXPECT_EQ(course.Nets[0].Side, Side::Left);

    const Vector3 icy = ground.PointAt(start + 200, 0);
    EXPECT_GT(ground.Cover(icy.x, icy.z).Ice, 0.4f);
    EXPECT_EQ(ground.Cover(left.x, left.z - 40).Ice, 0);
}

TEST(Terrain, HasNoStepsOrCliffsAroundTheMostWindingCourse) {
    const auto file = test::InstalledDataFolder() / "content/tracks/Firwood.toml";
    const Course course(ReadCourseDescription(AsText(ReadFile(file).value()), file.string()));
    float steepest = 0;
    for (float z = -150; z < 2200; z += 23) {
        // Starts afresh in each row, so that the end of one row isn't compared with the start of
        // the next.
        float before = course.Ground.Height(-300, z);
        for (float x = -299.5f; x < 300; x += 0.5f) {
            const float height = course.Ground.Height(x, z);
            steepest = std::max(steepest, std::abs(height - before) / 0.5f);
            before = height;
        }
    }
    EXPECT_LT(steepest, 1.2f);
}

} // namespace
} // namespace vellora
