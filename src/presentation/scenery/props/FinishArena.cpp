/*
 * Builds two places for spectators: the arena around the finish line, with its gantry and ring of
 * stands, and fenced banks along the course. Both read the course through the PropKit, fill Props
 * in world space and pass them to Erect, which makes them scene objects. The spectators themselves
 * are not made here: AddGroups collects where their feet go, and both public functions return that
 * list. The random numbers start from the course's seed and are drawn in build order, so one more
 * draw shifts all that follow it.
 */
#include "presentation/scenery/props/FinishArena.h"

#include "engine/platform/Random.h"
#include "presentation/scenery/props/Crowd.h"

#include <cmath>

namespace vellora {
namespace {

using namespace engine;

constexpr Sign Hoardings[] = {Sign::NavyBrand, Sign::OrangeBrand, Sign::Title, Sign::WhiteBrand};
constexpr Color FlagColors[] = {Livery::Orange, Livery::Blue, Livery::White, Livery::Red, Color::Hex(0xFFC928)};

// Works in a frame with its origin in the middle of the last checkpoint's line, x across it and z
// along the piste. `across` is flattened first, so the beam stays level where one end of the line
// lies higher.
void BuildGantry(SceneObject& parent, const PropKit& kit) {
    constexpr float BeamHeight = 2.7f;
    const CourseSpan& line = kit.GetCourse().Checkpoints.back();
    const Vector3 across = Normalized(ProjectOnPlane(line.Right - line.Left, Axis::Up));
    const float half = glm::distance(line.Left, line.Right) / 2;
    const Matrix4 frame = Compose(line.Middle(), LookRotation(glm::cross(across, Axis::Up)));
    Prop gantry;
    gantry.Solid.SetFrame(frame)
        .SetColor(Livery::Navy)
        .Box({0, 8 + BeamHeight / 2, 0}, {2 * half + 3, BeamHeight + 0.5f, 1.2f});
    gantry.Signs.SetFrame(frame);
    for (const float side : {-1.0f, 1.0f}) {
        gantry.Solid.SetColor(Livery::Red).Box({side * (half + 0.5f), 4.5f, 0}, {2.2f, 14, 1.5f});
        gantry.Solid.SetColor(Livery::White).Box({side * (half + 0.5f), 0.3f, 0}, {2.4f, 4, 1.7f});
        // Each side is also one of the beam's two faces.
        const auto corner = [side](float x) { return Vector3(side * x, 8, -side * 0.66f); };
        // Half the finish sign's width. At full proportions that is 4 * 2.7 = 10.8 m, but a narrow
        // line cuts it to keep 2.4 m of chequers on each side: with half = 12 the sign ends at 9
        // and the chequers at 11.4.
        const float edge = std::min(4 * BeamHeight, half - 3);
        gantry.AddSign(Sign::Finish, corner(-edge), corner(edge), BeamHeight);
        for (const float from : {-half + 0.6f, edge}) {
            const float width = half - 0.6f - edge;
            gantry.Signs.Quad(corner(from), corner(from) + Axis::Up * BeamHeight,
                              corner(from + width) + Axis::Up * BeamHeight, corner(from + width),
                              Prop::SignUv(Sign::Chequers, {0, 0}),
                              Prop::SignUv(Sign::Chequers, {width / (8 * BeamHeight), 1}));
        }
    }
    kit.Erect(parent, "FinishGantry", gantry, line.Middle(), 1500);
}

// Cuts the line into equal slots and puts one group near the middle of each, so neighbours stay at
// least 0.6 of a slot apart. A line of 8 m gives 8 / 2.1 = 3.8, so 4 slots of 2 m, with the first
// group 0.6 to 1.4 m along. A very short line still gets one group.
void AddGroups(std::vector<Vector3>& feet, Vector3 from, Vector3 to, Random& random) {
    const float count = std::max(std::round(glm::distance(from, to) / CrowdGroupWidth), 1.0f);
    for (float group = 0; group < count; ++group) {
        feet.push_back(Lerp(from, to, (group + random.Range(0.3f, 0.7f)) / count));
    }
}

/// A post of a fence, and the level direction away from the piste.
struct Post {
    Vector3 Foot;
    // Of unit length, so that At counts in metres. It points outwards only while the fence runs
    // from left to right as seen from the piste.
    Vector3 Out;

    Vector3 At(float out, float up) const { return Foot + Out * out + Axis::Up * up; }
};

/// The hoarding between two posts, as seen from inside, and the terraces behind it.
void AddStand(Prop& prop, Post left, Post right, std::vector<Vector3>& feet, Random& random) {
    constexpr int Tiers = 4;
    constexpr float Depth = 1.7f, Rise = 0.95f, Gap = 1.2f;
    for (int tier = 0; tier < Tiers; ++tier) {
        const float out = Gap + Depth * static_cast<float>(tier);
        const float up = 0.5f + Rise * static_cast<float>(tier);
        prop.Solid.SetColor(Color::Hex(0x3B4C78))
            .Quad(left.At(out, up - Rise), left.At(out, up), right.At(out, up), right.At(out, up - Rise))
            .Quad(left.At(out, up), left.At(out + Depth, up), right.At(out + Depth, up), right.At(out, up));
        AddGroups(feet, left.At(out + 0.7f, up), right.At(out + 0.7f, up), random);
    }
    // The rear edge of the last tier: 1.2 + 4 * 1.7 = 8 m out, and 0.5 + 4 * 0.95 = 4.3 m up.
    // CloseStand repeats both numbers, so a change to the tiers must be made there too.
    const float back = Gap + Depth * Tiers;
    const float top = 0.5f + Rise * Tiers;
    prop.Solid.SetColor(Livery::Navy)
        .Quad(left.At(back, top - Rise), left.At(back, top), right.At(back, top), right.At(back, top - Rise))
        .Quad(right.At(back, -2), right.At(back, top), left.At(back, top), left.At(back, -2));
    // The 5 is the number of FlagColors and has to follow that list.
    prop.AddFlag(left.At(back, top - 1), Normalized(right.Foot - left.Foot), 7.5f, FlagColors[random.Range(0, 5)]);
}

// The side wall at one end of the ring, rising from the hoarding to the top of the back wall. It
// is laid twice with opposite winding, to be seen from both sides.
void CloseStand(Prop& prop, Post post) {
    prop.Solid.SetColor(Livery::Navy)
        .Quad(post.At(0, -2), post.At(0, 1.2f), post.At(8, 4.3f), post.At(8, -2))
        .Quad(post.At(8, -2), post.At(8, 4.3f), post.At(0, 1.2f), post.At(0, -2));
}

} // namespace

std::vector<Vector3> BuildFinishArena(SceneObject& parent, const PropKit& kit) {
    BuildGantry(parent, kit);
    const std::vector<Vector3>& fence = kit.GetCourse().ArenaFence;
    const std::size_t last = fence.size() - 1;
    const auto post = [&](std::size_t index) {
        // The direction from the post before to the post after, so that stands which share a post
        // meet there without a gap. At either end the post itself replaces the missing neighbour,
        // which needs a fence of at least two points.
        const Vector3 along = fence[std::min(index + 1, last)] - fence[std::max<std::size_t>(index, 1) - 1];
        return Post{fence[index], Normalized(glm::cross(along, Axis::Up))};
    };
    Random random(kit.GetCourse().Description.Seed);
    std::vector<Vector3> feet;
    Prop stands;
    CloseStand(stands, post(0));
    CloseStand(stands, post(last));
    for (std::size_t index = 0; index < last; index += 2) {
        const Post left = post(index);
        const Post right = post(std::min(index + 2, last));
        stands.AddSign(Hoardings[index / 2 % std::size(Hoardings)], left.At(0, -0.08f), right.At(0, -0.08f), 1.3f);
        AddStand(stands, left, right, feet, random);
        // Six stands make one object: the first piece ends with index 10, the next with 22. The
        // second condition erects what is left over at the end of the fence.
        if (index % 12 == 10 || index + 2 >= last) {
            kit.Erect(parent, "Stands", stands, left.Foot, 700);
        }
    }
    return feet;
}

std::vector<Vector3> BuildViewingBanks(SceneObject& parent, const PropKit& kit) {
    constexpr float PanelLength = 8;
    const Course& course = kit.GetCourse();
    std::vector<float> places{CentreLine::StartDistance + 25};
    float distance = CentreLine::StartDistance;
    for (const CourseSection& section : course.Description.Sections) {
        if (section.StartsWithJump) {
            places.push_back(distance + 15);
        }
        distance += section.Length;
        if (section.EndsWithCheckpoint) {
            // A bank is 4 * 8 = 32 m long and starts at its place, so this one ends 8 m before the
            // checkpoint.
            places.push_back(distance - 40);
        }
    }
    Random random(course.Description.Seed + 1);
    std::vector<Vector3> feet;
    float side = 1;
    for (const float place : places) {
        side = -side;
        const auto at = [&](float ahead, float out) {
            // Measured anew at each point, so that the fence follows the shoulder where the piste
            // widens or narrows.
            const float halfWidth = course.Ground.Line().At(place + ahead).HalfWidth;
            return course.Ground.PointAt(place + ahead, side * (halfWidth + Course::Shoulder + out));
        };
        Prop fence;
        for (float ahead = 0; ahead < 4 * PanelLength; ahead += PanelLength) {
            const Vector3 upper = at(ahead, 0.3f), lower = at(ahead + PanelLength, 0.3f);
            // The reader stands on the piste, so which end is on the left depends on the side of
            // the bank.
            fence.AddSign(Hoardings[random.Range(0, 3)], side < 0 ? upper : lower, side < 0 ? lower : upper, 1);
            for (const float out : {1.5f, 3.2f}) {
                AddGroups(feet, at(ahead, out), at(ahead + PanelLength, out), random);
            }
        }
        kit.Erect(parent, "ViewingBank", fence, at(2 * PanelLength, 0), 500);
    }
    return feet;
}

} // namespace vellora
