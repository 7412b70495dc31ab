/*
 * Places everything that stands on a course, from its description. The constructor walks the
 * sections with a running distance that begins at the start, setting gates, landmarks and arches,
 * then adds nets, obstacles, boards and the arena's fence. Positions are given as a distance along
 * the centre line and an offset from it, which the terrain turns into points on the ground. The
 * boards come after the arches because their spots are measured back from them.
 */
#include "framework/tracks/course/Course.h"

#include "framework/tracks/course/Shaping.h"
#include "math/DMath.h"

#include <algorithm>
#include <cmath>

namespace vellora {
namespace {

using engine::Lerp;

constexpr Side BothSides[] = {Side::Left, Side::Right};

/// Metres outside the piste's edge.
constexpr float ArchMargin = 0.8f;
constexpr float AdvertMargin = 0.5f;
constexpr float NetMargin = 3.5f;
constexpr float ObstacleMargin = 6;

constexpr float NetPostSpacing = 4;

engine::Vector3 BesidePiste(const Terrain& ground, float distance, Side side, float margin) {
    // The side's value serves as the sign of the offset.
    return ground.PointAt(distance, static_cast<float>(side) * (ground.Line().At(distance).HalfWidth + margin));
}

CourseSpan Arch(const Terrain& ground, float distance) {
    return {distance, BesidePiste(ground, distance, Side::Left, ArchMargin),
            BesidePiste(ground, distance, Side::Right, ArchMargin)};
}

void AddGates(Course& course, const CourseSection& section, float begin) {
    // Each gate stands in the middle of an equal share: three gates on 120 metres are at 20, 60
    // and 100. The minimum of 1 avoids dividing by zero in a section without gates.
    const float spacing = section.Length / static_cast<float>(std::max<size_t>(section.Gates.size(), 1));
    float distance = begin + spacing / 2;
    for (const float offset : section.Gates) {
        course.Gates.push_back({distance, course.Ground.PointAt(distance, offset - section.GateWidth / 2),
                                course.Ground.PointAt(distance, offset + section.GateWidth / 2)});
        distance += spacing;
    }
}

/// One net for each run of sections that have one on this side. Its ends bend away from the piste.
void AddNets(Course& course, Side side) {
    const auto hangNet = [&](float begin, float end) {
        SafetyNet& net = course.Nets.emplace_back(SafetyNet{side, {}});
        // Rounded up, so that posts are at most 4 metres apart along the line: 30 metres get 8
        // spans of 3.75 and 9 posts. An empty stretch would divide by zero, hence the checks
        // before both calls.
        const float spans = std::ceil((end - begin) / NetPostSpacing);
        for (float post = 0; post <= spans; ++post) {
            const float distance = Lerp(begin, end, post / spans);
            // 1.5 metres further out at either end, shrinking to nothing 12 metres in.
            const float flare = 1.5f * Shaping::SmoothStep(12, 0, std::min(distance - begin, end - distance));
            net.Posts.push_back(BesidePiste(course.Ground, distance, side, NetMargin + flare));
        }
    };
    float netBegin = CentreLine::StartDistance;
    float distance = netBegin;
    for (const CourseSection& section : course.Description.Sections) {
        // A section without a net closes the run before it and moves the next beginning past
        // itself. With sections of 100, 50 and 80 metres, the middle one bare, nets hang from 14
        // to 114 and from 164 to 244. The check after the loop hangs a run that lasts to the
        // finish.
        if (!(side == Side::Left ? section.NetLeft : section.NetRight)) {
            if (netBegin < distance) {
                hangNet(netBegin, distance);
            }
            netBegin = distance + section.Length;
        }
        distance += section.Length;
    }
    if (netBegin < distance) {
        hangNet(netBegin, distance);
    }
}

/// A board at the edge of the piste, its lower end turned in so that it can be read from above.
void AddAdvert(Course& course, float distance, Side side) {
    const engine::Vector3 outer = BesidePiste(course.Ground, distance - 2.4f, side, AdvertMargin + 2.6f);
    const engine::Vector3 inner = BesidePiste(course.Ground, distance + 2.4f, side, AdvertMargin);
    // The outer end is on the skier's left on the left side of the piste, and on the right on the
    // other.
    course.Adverts.push_back(
        {side == Side::Left ? CourseSpan{distance, outer, inner} : CourseSpan{distance, inner, outer}});
}

/// Boards stand where the cameras look: below the start, before each arch and at each jump.
void AddAdverts(Course& course) {
    std::vector<float> spots{CentreLine::StartDistance + 22, CentreLine::StartDistance + 36};
    const auto addSpot = [&](float spot) {
        // A spot within 10 metres of an earlier one is dropped, so the order matters: the start's
        // come first, then the arches', then the jumps'.
        if (std::none_of(spots.begin(), spots.end(), [spot](float other) { return std::abs(other - spot) < 10; })) {
            spots.push_back(spot);
        }
    };
    for (const CourseSpan& arch : course.Checkpoints) {
        // The finish has boards from 14 to 70 metres before it, the other arches at 14 and 28.
        // Comparing addresses works because the loop variable is a reference.
        const int count = &arch == &course.Checkpoints.back() ? 5 : 2;
        for (int i = 1; i <= count; ++i) {
            addSpot(arch.Distance - 14 * static_cast<float>(i));
        }
    }
    float distance = CentreLine::StartDistance;
    for (const CourseSection& section : course.Description.Sections) {
        if (section.StartsWithJump) {
            addSpot(distance - 8);
        }
        distance += section.Length;
    }
    for (const float spot : spots) {
        for (const Side side : BothSides) {
            AddAdvert(course, spot, side);
        }
    }
}

/// Every few metres, each shoulder has a chance of a tree or a rock, as the cover there says.
void AddObstacles(Course& course, Side side) {
    constexpr float Spacing = 6;
    // Doubling leaves the lowest bit for the side, so no two pairs of seed and side share a
    // number.
    const uint32_t seed = course.Description.Seed * 2 + (side == Side::Left ? 1 : 0);
    // The slots begin 30 metres along the line and end 40 before the finish.
    const int count = static_cast<int>((course.Ground.Line().FinishDistance() - 40) / Spacing);
    for (int slot = 5; slot < count; ++slot) {
        const auto dice = [&](int throwNumber) { return Shaping::Scatter(seed, slot, throwNumber); };
        // With throws from 0 to 1, the shift is at most 0.6 of a slot, which leaves neighbours on
        // one side at least 2.4 metres apart along the line.
        const float distance = (static_cast<float>(slot) + 0.6f * dice(0)) * Spacing;
        const float margin = Lerp(ObstacleMargin, Course::Shoulder, dice(1));
        const engine::Vector3 position = BesidePiste(course.Ground, distance, side, margin);
        const GroundCover cover = course.Ground.Cover(position.x, position.z);
        const float size = dice(2);
        // A rock is tried only where no tree came up. If the throws are even, Forest 0.5 and Rocks
        // 0.2 give a tree in 65% of the slots and a rock in 12% of the rest. From a Forest of
        // about 0.77 a tree is certain.
        if (dice(3) < 1.3f * cover.Forest) {
            course.Obstacles.push_back(
                {CourseObstacle::Kind::Tree, position, Lerp(0.3f, 0.5f, size), Lerp(7, 14, size)});
        } else if (dice(4) < 0.6f * cover.Rocks) {
            course.Obstacles.push_back(
                {CourseObstacle::Kind::Rock, position, Lerp(1, 2, size), Lerp(1.2f, 2.4f, size)});
        }
    }
}

/// Down the left edge of the run-out, round its end in a half circle, and up the right edge.
std::vector<engine::Vector3> FenceArena(const Terrain& ground) {
    constexpr float PostSpacing = 5;
    constexpr float ArcStep = 12;
    const CentreLine& line = ground.Line();
    const float radius = line.At(line.Length()).HalfWidth + ArchMargin;
    // The half circle starts one radius before the line's end, so its furthest post is exactly at
    // that end.
    const float straightEnd = line.Length() - radius;
    std::vector<engine::Vector3> left;
    std::vector<engine::Vector3> right;
    for (float distance = line.FinishDistance() + 1; distance < straightEnd - 2; distance += PostSpacing) {
        left.push_back(BesidePiste(ground, distance, Side::Left, ArchMargin));
        right.push_back(BesidePiste(ground, distance, Side::Right, ArchMargin));
    }
    for (float degrees = 0; degrees <= 180; degrees += ArcStep) {
        const float angle = engine::Radians(degrees);
        // From the left edge at 0 degrees, over the middle at 90, to the right edge at 180.
        left.push_back(ground.PointAt(straightEnd + radius * DMath::Sin(angle), -radius * DMath::Cos(angle)));
    }
    // The right posts were collected going downhill, and the fence goes back up.
    left.insert(left.end(), right.rbegin(), right.rend());
    return left;
}

} // namespace

// Ground is built from the member, as the parameter has been moved from by then. This needs
// Description to be declared before Ground.
Course::Course(CourseDescription description) : Description(std::move(description)), Ground(Description) {
    const CentreLine& line = Ground.Line();
    Start = {Ground.PointAt(CentreLine::StartDistance, 0), line.At(CentreLine::StartDistance).Forward};
    // 90 metres past the finish.
    const float endDistance = line.FinishDistance() + 0.6f * CentreLine::RunOut;
    EndPose = {Ground.PointAt(endDistance, 0), -line.At(endDistance).Forward};

    float distance = CentreLine::StartDistance;
    for (const CourseSection& section : Description.Sections) {
        AddGates(*this, section, distance);
        if (!section.Name.empty()) {
            Landmarks.push_back({section.Name, distance});
        }
        distance += section.Length;
        // The last section gets an arch with or without its flag, so the last checkpoint is the
        // finish and AddAdverts finds at least one.
        if (section.EndsWithCheckpoint || &section == &Description.Sections.back()) {
            Checkpoints.push_back(Arch(Ground, distance));
        }
    }
    for (const Side side : BothSides) {
        AddNets(*this, side);
        AddObstacles(*this, side);
    }
    AddAdverts(*this);
    ArenaFence = FenceArena(Ground);
}

} // namespace vellora
