/*
 * Decides whether a description can become a course, and throws a CourseError at the first rule it
 * breaks. CheckCourseRules runs the checks in a fixed order: the name, the first and last section,
 * the running sums along the line, the gates section by section, and the count of challengers.
 * Each check hands its line and reason to Require, which throws. Both sections and challengers
 * must hold at least one entry, because their first entries are read without a test.
 */
#include "framework/tracks/course/CourseRules.h"

#include "engine/scene/Math.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace vellora {
namespace {

/// The skier cannot steer for the first three seconds.
constexpr float StraightStart = 45;
/// Degrees off the fall line. A gate's line is infinite, so the course must never come back across one.
constexpr float MaxHeading = 60;
constexpr float MinGateSpacing = 30;
constexpr float MinFlagClearance = 1;
constexpr float MinLipAngle = 4;
constexpr float MaxLength = 6000;

void Require(bool holds, const CourseDescription& course, int line, std::string_view reason) {
    if (!holds) {
        throw CourseError(course.File, line, reason);
    }
}

void CheckName(const CourseDescription& course) {
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const std::string& name = course.TrackName;
    Require(!name.empty() && std::all_of(name.begin(), name.end(), isLetter), course, 1,
            "the file's name is the track's name, and must be ASCII letters only");
}

void CheckEnds(const CourseDescription& course) {
    const CourseSection& first = course.Sections.front();
    Require(first.Length >= StraightStart && first.Turn == 0 && first.Gates.empty() && !first.StartsWithJump, course,
            first.Line,
            fmt::format("the first section must be {} m or more without turn, gate or jump", StraightStart));
    const CourseSection& last = course.Sections.back();
    Require(!last.EndsWithCheckpoint, course, last.Line, "the last section ends at the finish and takes no checkpoint");
}

void CheckLine(const CourseDescription& course) {
    float heading = 0;
    float length = 0;
    float slopeBefore = 0;
    for (const CourseSection& section : course.Sections) {
        heading += section.Turn;
        length += section.Length;
        // An arc is as long as its radius times its angle in radians: a turn of 60 degrees needs
        // 1.047 * 110, about 115 m of section.
        Require(engine::Radians(std::abs(section.Turn)) * MinBendRadius <= section.Length, course, section.Line,
                fmt::format("the bend is tighter than a radius of {} m", MinBendRadius));
        // Turns add up with their signs, so 30 and then 40 degrees to the right make 70 and fail,
        // while 30 right and 40 left leave 10.
        Require(std::abs(heading) <= MaxHeading, course, section.Line,
                fmt::format("the course heads {} degrees off the fall line; {} is the most", heading, MaxHeading));
        Require(length <= MaxLength, course, section.Line, fmt::format("the course is longer than {} m", MaxLength));
        // The first section is compared with a slope of 0, but CheckEnds has already refused a
        // jump there.
        Require(!section.StartsWithJump || section.Slope >= slopeBefore + MinLipAngle, course, section.Line,
                fmt::format("a jump must be at least {} degrees steeper than the section before it", MinLipAngle));
        slopeBefore = section.Slope;
    }
}

void CheckGates(const CourseDescription& course, const CourseSection& section) {
    Require(static_cast<float>(section.Gates.size()) * MinGateSpacing <= section.Length, course, section.Line,
            fmt::format("the gates are less than {} m apart", MinGateSpacing));
    for (const float offset : section.Gates) {
        // A gate 8 m wide at an offset of 10 m needs 10 + 4 + 1 = 15 m on its side, so a piste 30
        // m wide just takes it.
        Require(std::abs(offset) + section.GateWidth / 2 + MinFlagClearance <= section.Width / 2, course, section.Line,
                fmt::format("the gate at {} m does not fit on the piste", offset));
    }
}

} // namespace

void CheckCourseRules(const CourseDescription& course) {
    CheckName(course);
    CheckEnds(course);
    CheckLine(course);
    for (const CourseSection& section : course.Sections) {
        CheckGates(course, section);
    }
    Require(course.Challengers.size() == CourseDescription::ChallengerCount, course, course.Challengers.front().Line,
            fmt::format("a course has {} challengers", CourseDescription::ChallengerCount));
}

} // namespace vellora
