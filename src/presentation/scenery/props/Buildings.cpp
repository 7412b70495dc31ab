/*
 * Builds the start hut with its ramp, chooses where chalets stand, and fills those sites. Small
 * helpers add parts to a mesh under way in the building's own space, with X across and Z along the
 * ridge. `SiteChalets` only picks places; `BuildChalets` turns such a list into instances of three
 * shared meshes, one for each level of detail. The hut and the ramp share one `Prop`, but the hut
 * is laid out in its own frame and the ramp in world positions.
 */
#include "presentation/scenery/props/Buildings.h"

#include "engine/platform/Random.h"
#include "presentation/scenery/instancing/AutoObjectDistributor.h"

#include <array>
#include <cmath>

namespace vellora {
namespace {

using namespace engine;

constexpr Color Pane = Color::Hex(0xFFDE96);

/// Two slopes of snow on boards, with timber gables. The ridge runs along Z above the origin. Without `boards` the snow
/// lies straight on the gables, as it seems to from far off.
void AddRoof(MeshBuilder& shapes, Vector3 walls, float overhang, bool boards = true) {
    constexpr float Pitch = 26;
    // For a chalet's walls, 9 wide and 5.2 high, the ridge comes to 5.2 + 4.5 * tan(26°) = 7.39.
    const float rise = walls.x / 2 * std::tan(Radians(Pitch));
    const float length = (walls.x / 2 + overhang) / std::cos(Radians(Pitch));
    const Vector3 ridge(0, walls.y + rise, 0);
    for (const float side : {-1.0f, 1.0f}) {
        const Quaternion tilt = AngleAxis(-side * Pitch, Axis::Forward);
        // Half a slab out from the ridge, less 0.1 so that the two slabs overlap there and leave
        // no gap.
        const Vector3 middle = ridge + tilt * Vector3(side * (length / 2 - 0.1f), 0, 0);
        if (boards) {
            shapes.SetColor(Livery::DarkTimber).Box(middle, {length, 0.2f, walls.z + 2 * overhang}, tilt);
        }
        shapes.SetColor(Livery::White)
            .Box(middle + tilt * Axis::Up * 0.32f, {length + 0.1f, 0.45f, walls.z + 2 * overhang + 0.15f}, tilt);
        // Each pass also closes one gable. `side` flips X and Z together, which turns the triangle
        // half round the vertical axis, so both face outward.
        const Vector3 eave(side * walls.x / 2, walls.y, side * walls.z / 2);
        shapes.SetColor(Livery::Timber).Triangle(eave, ridge + Axis::Forward * eave.z, {-eave.x, eave.y, eave.z});
    }
}

/// An upright rectangle that faces along `normal`.
void AddPanel(MeshBuilder& shapes, Vector3 center, Vector2 size, Vector3 normal, Color color) {
    // `normal` must be horizontal and of unit length: the cross product isn't normalised, so a
    // tilted one would narrow the panel.
    const Vector3 right = glm::cross(normal, Axis::Up) * (size.x / 2);
    const Vector3 up = Axis::Up * (size.y / 2);
    shapes.SetColor(color).Quad(center - right - up, center - right + up, center + right + up, center + right - up);
}

/// Four walls of boards in two tones, from `bottom` up to the walls' height.
void AddBoardedWalls(MeshBuilder& shapes, Vector3 walls, float bottom, int boards) {
    const float height = (walls.y - bottom) / static_cast<float>(boards);
    for (int board = 0; board < boards; ++board) {
        const Vector3 level = Axis::Up * (bottom + height * (static_cast<float>(board) + 0.5f));
        const Color tone = Lerp(Livery::Timber, Livery::DarkTimber, board % 2 ? 0.22f : 0);
        for (const float side : {-1.0f, 1.0f}) {
            AddPanel(shapes, level + Axis::Forward * (side * walls.z / 2), {walls.x, height}, Axis::Forward * side,
                     tone);
            AddPanel(shapes, level + Axis::Right * (side * walls.x / 2), {walls.z, height}, Axis::Right * side, tone);
        }
    }
}

// The panels lie 0.04 and 0.08 before the wall, since surfaces in one plane would flicker. The
// pane hides the middle 1.05 of the red panel's 2 metres, which leaves 0.475 on either side as
// shutters.
void AddWindow(MeshBuilder& shapes, Vector3 center, Vector3 normal) {
    AddPanel(shapes, center + normal * 0.04f, {2, 1.1f}, normal, Color::Hex(0xD8382E));
    AddPanel(shapes, center + normal * 0.08f, {1.05f, 1.1f}, normal, Pane);
}

/// The windows of the long side that faces `out`, its wall at x = `face`: three upstairs, one either side of the door.
void AddSideWindows(MeshBuilder& shapes, float face, Vector3 out) {
    for (const float along : {-3.4f, 0.0f, 3.4f}) {
        AddWindow(shapes, {face, 3.9f, along}, out);
    }
    for (const float along : {-3.4f, 3.4f}) {
        AddWindow(shapes, {face, 1.0f, along}, out);
    }
}

/// A long side: a door and windows below, a balcony on posts and windows above, so that it reads from close by too.
void AddLongSide(MeshBuilder& shapes, Vector3 walls, float side) {
    const Vector3 out = Axis::Right * side;
    const float face = side * walls.x / 2;
    AddSideWindows(shapes, face, out);
    AddPanel(shapes, {face + side * 0.04f, 0.25f, 0}, {1.3f, 2.1f}, out, Color::Hex(0x6B3A1F));
    AddPanel(shapes, {face + side * 0.07f, 0.5f, 0.3f}, {0.45f, 0.8f}, out, Pane);
    shapes.SetColor(Livery::DarkTimber).Box({face + side * 0.6f, 2.9f, 0}, {1.2f, 0.14f, walls.z - 1.2f});
    shapes.SetColor(Livery::Timber).Box({face + side * 1.15f, 3.3f, 0}, {0.1f, 0.75f, walls.z - 1.2f});
    // The posts run from -0.8 to 3.0, just above the balcony's floor at 2.9, and at 4.6 they stay
    // within its ends at 4.9. `BuildChalets` lifts houses by 0.8, which puts their feet at the
    // site's height.
    for (const float along : {-4.6f, 4.6f}) {
        shapes.SetColor(Livery::DarkTimber).Box({face + side * 1.05f, 1.1f, along}, {0.22f, 3.8f, 0.22f});
    }
    shapes.SetColor(Color::Hex(0xB9ADA0)).Box({face, -0.45f, 0}, {0.3f, 0.7f, walls.z + 0.3f});
}

// All three levels of detail are built on these walls, so their outlines agree when one replaces
// another. Windows, doors, posts and chimney have fixed positions that suit this size and don't
// follow a change to it.
constexpr Vector3 ChaletWalls(9, 5.2f, 11);

/// The chimney, and two windows on each floor of either gable end.
void AddChimneyAndEndWindows(MeshBuilder& shapes, Vector3 walls) {
    // The chimney starts at 6.3, just below the roof's 6.32 at its outer edge of x = 2.2, so no
    // gap shows under it.
    shapes.SetColor(Livery::Steel).Box({1.8f, 7.2f, -1.5f}, {0.8f, 1.8f, 0.8f});
    for (const float along : {-2.4f, 2.4f}) {
        for (const float height : {1.3f, 4.1f}) {
            AddWindow(shapes, {along, height, walls.z / 2}, Axis::Forward);
            AddWindow(shapes, {-along, height, -walls.z / 2}, -Axis::Forward);
        }
    }
}

/// What a chalet shows from far off: its walls, roof, windows and balconies, in three fifths of the triangles.
std::shared_ptr<Mesh> FarChalet() {
    const Vector3 walls = ChaletWalls;
    MeshBuilder shapes;
    // Spans -4.1 to 2.5, where the boards take over. The deep part hides the drop beneath a house
    // on a slope: at about 20 degrees, the steepest that `SiteChalets` takes, the ground at a
    // corner 7.1 from the middle lies 2.6 lower, and with the lift of 0.8 that makes 3.4.
    shapes.SetColor(Color::Hex(0xF1E8D8)).Box({0, -0.8f, 0}, {walls.x, 6.6f, walls.z});
    AddBoardedWalls(shapes, walls, 2.5f, 1);
    AddRoof(shapes, walls, 1.3f);
    AddChimneyAndEndWindows(shapes, walls);
    for (const float side : {-1.0f, 1.0f}) {
        const Vector3 out = Axis::Right * side;
        const float face = side * walls.x / 2;
        AddSideWindows(shapes, face, out);
        shapes.SetColor(Livery::DarkTimber).Box({face + side * 0.6f, 2.9f, 0}, {1.2f, 0.14f, walls.z - 1.2f});
    }
    return shapes.Build();
}

/// A chalet a few pixels wide: walls, boards and roof.
std::shared_ptr<Mesh> DistantChalet() {
    MeshBuilder shapes;
    shapes.SetColor(Color::Hex(0xF1E8D8)).Box({0, -0.8f, 0}, {ChaletWalls.x, 6.6f, ChaletWalls.z});
    AddBoardedWalls(shapes, ChaletWalls, 2.5f, 1);
    AddRoof(shapes, ChaletWalls, 1.3f, false);
    return shapes.Build();
}

std::shared_ptr<Mesh> Chalet() {
    const Vector3 walls = ChaletWalls;
    MeshBuilder shapes;
    shapes.SetColor(Color::Hex(0xF1E8D8)).Box({0, -0.8f, 0}, {walls.x, 6.6f, walls.z});
    AddBoardedWalls(shapes, walls, 2.5f, 1);
    AddRoof(shapes, walls, 1.3f);
    shapes.SetColor(Livery::DarkTimber).Box({0, 2.8f, walls.z / 2 + 0.5f}, {walls.x, 0.9f, 1});
    AddChimneyAndEndWindows(shapes, walls);
    for (const float side : {-1.0f, 1.0f}) {
        AddLongSide(shapes, walls, side);
    }
    return shapes.Build();
}

/// The starter's clock, which faces +Z.
void AddClock(MeshBuilder& shapes, Vector3 center) {
    // Each layer lies 0.05 before the last, so that rim, face and hands don't flicker. Both hands
    // reach 0.04 past the centre, where they join.
    const Vector3 out = Axis::Forward * 0.05f;
    shapes.SetColor(Livery::Navy).Tube(center, center + out, 0.58f, 0, 16);
    shapes.SetColor(Livery::White).Tube(center + out, center + out * 2.0f, 0.48f, 0, 16);
    AddPanel(shapes, center + out * 3.0f + Axis::Up * 0.17f, {0.06f, 0.42f}, Axis::Forward, Livery::Red);
    AddPanel(shapes, center + out * 3.0f - Axis::Right * 0.11f, {0.3f, 0.06f}, Axis::Forward, Livery::Navy);
}

/// A string of pennants that sags between two points.
void AddBunting(MeshBuilder& shapes, Vector3 from, Vector3 to) {
    constexpr int Pennants = 12;
    constexpr Color Colors[] = {Livery::Red, Livery::White, Livery::Blue, Livery::Orange};
    const auto at = [&](int index) {
        const float share = static_cast<float>(index) / Pennants;
        // The sag is a parabola: zero at both ends and 0.5 in the middle.
        return Lerp(from, to, share) - Axis::Up * (2 * share * (1 - share));
    };
    for (int index = 0; index < Pennants; ++index) {
        const Vector3 tip = (at(index) + at(index + 1)) / 2.0f - Axis::Up * 0.45f;
        // Two triangles of opposite winding, so that a pennant shows from both sides.
        shapes.SetColor(Colors[index % 4])
            .Triangle(at(index), at(index + 1), tip)
            .Triangle(at(index + 1), at(index), tip);
    }
}

void AddHut(Prop& prop, const Matrix4& frame) {
    const Vector3 walls(7.6f, 3.5f, 5);
    const float front = walls.z / 2;
    prop.Solid.SetFrame(frame);
    prop.Signs.SetFrame(frame);
    // The boards start a metre below the origin, so that no gap shows where the ground falls away.
    AddBoardedWalls(prop.Solid, walls, -1, 13);
    AddRoof(prop.Solid, walls, 0.9f);
    AddPanel(prop.Solid, {0, 1, front + 0.03f}, {2.2f, 3}, Axis::Forward, Color::Hex(0x4A2C1C));
    AddPanel(prop.Solid, {0, 1.65f, front + 0.05f}, {1.1f, 0.8f}, Axis::Forward, Color::Hex(0x9FD0F5));
    AddClock(prop.Solid, {0, 4.25f, front + 0.1f});
    for (const float side : {-1.0f, 1.0f}) {
        prop.Solid.SetColor(Livery::Orange).Box({side * 1.25f, 1, front + 0.1f}, {0.3f, 3.1f, 0.3f});
        prop.Solid.SetColor(Livery::DarkTimber).Box({side * walls.x / 2, 1.2f, front}, {0.3f, 4.6f, 0.3f});
        AddWindow(prop.Solid, {side * 2.55f, 1.6f, front}, Axis::Forward);
        AddWindow(prop.Solid, {side * walls.x / 2, 1.6f, 0}, Axis::Right * side);
    }
    prop.AddSign(Sign::Start, {3.5f, 2.55f, front + 0.3f}, {-3.5f, 2.55f, front + 0.3f}, 0.88f);
}

/// Low printed walls that open out from the door, and the timing posts beside the skier.
void AddRamp(Prop& prop, const PropKit& kit) {
    const auto at = [&](float ahead, float offset) {
        return kit.GetCourse().Ground.PointAt(CentreLine::StartDistance + ahead, offset);
    };
    // `at` gives world positions, so the frames that `AddHut` set must be cleared first, or the
    // hut's placement would be applied to them as well.
    prop.Solid.SetFrame(Matrix4(1));
    prop.Signs.SetFrame(Matrix4(1));
    for (const float side : {-1.0f, 1.0f}) {
        const Vector3 upper = at(-4.2f, side * 3.9f);
        const Vector3 lower = at(2.8f, side * 5.4f);
        prop.AddSign(Sign::NavyBrand, upper, lower, 0.9f);
        prop.AddSign(Sign::NavyBrand, lower, upper, 0.9f);
        const Vector3 outward = Normalized(ProjectOnPlane(at(0, side) - at(0, 0), Axis::Up));
        for (const float ahead : {-4.5f, 3.0f, 10.0f}) {
            prop.AddFlag(at(ahead, side * (9 + 0.15f * ahead)), outward, 5, ahead == 3 ? Livery::Blue : Livery::Orange);
        }
        // The outer end meets the first flag, whose offset is 9 - 0.15 * 4.5 = 8.325, so that the
        // string seems tied to its pole.
        AddBunting(prop.Solid, at(-5, side * 4.4f) + Axis::Up * 3.1f, at(-4.5f, side * 8.3f) + Axis::Up * 3.6f);
        const Vector3 post = at(0.7f, side * 0.95f);
        prop.Solid.SetColor(Livery::Orange).Tube(post - Axis::Up * 0.2f, post + Axis::Up * 0.62f, 0.05f, 0.05f, 8);
        prop.Solid.SetColor(Livery::Navy).Box(post + Axis::Up * 0.66f, {0.14f, 0.12f, 0.18f});
    }
}

} // namespace

void BuildStartHut(SceneObject& parent, const PropKit& kit) {
    const CoursePose& start = kit.GetCourse().Start;
    const Vector3 foot = kit.Grounded(start.Position - start.Forward * 7.8f);
    Prop hut;
    AddHut(hut, Compose(foot, LookRotation(start.Forward)));
    AddRamp(hut, kit);
    kit.Erect(parent, "StartHut", hut, foot, 500);
}

std::vector<CoursePose> SiteChalets(const Course& course) {
    const CentreLine& line = course.Ground.Line();
    // The course's seed fixes the sites. An accepted site draws one more number than a refused
    // one, so a change to the tests in `trySite` also moves the sites after it.
    Random random(course.Description.Seed + 2);
    std::vector<CoursePose> sites;
    const auto trySite = [&](Vector3 point, Vector3 facing) {
        point.y = course.Ground.Height(point.x, point.z);
        const auto place = line.Locate(point.x, point.z, Terrain::Reach);
        const auto isNear = [&](const CoursePose& site) { return glm::distance(site.Position, point) < 20; };
        // A site must lie more than 10 metres beyond the shoulder, or where `Locate` finds no
        // piste within reach. Its ground may slope by about 20 degrees at most (cos 20° = 0.94),
        // and no earlier site may be within 20 metres.
        if ((!place || place->Outside > Course::Shoulder + ChaletClearing - 3) &&
            course.Ground.Normal(point.x, point.z).y > 0.94f && std::none_of(sites.begin(), sites.end(), isNear)) {
            sites.push_back({point, AngleAxis(random.Range(-25.0f, 25.0f), Axis::Up) *
                                        Normalized(ProjectOnPlane(facing, Axis::Up))});
        }
    };
    // The limit on attempts ends the search with fewer than 14 houses where the ground suits few.
    // They stand within 100 degrees of the way back up the course, seen from the end pose, and
    // face toward it.
    for (int attempt = 0; attempt < 40 && sites.size() < 14; ++attempt) {
        const Vector3 out = AngleAxis(random.Range(-100.0f, 100.0f), Axis::Up) * -course.EndPose.Forward;
        trySite(course.EndPose.Position + out * random.Range(60.0f, 135.0f), -out);
    }
    // These don't count toward the 14. They follow in order down the piste, which keeps neighbours
    // together for the grouping in `BuildChalets`.
    for (float distance = 260; distance < line.FinishDistance() - 100; distance += random.Range(140.0f, 300.0f)) {
        const CrossSection section = line.At(distance);
        const Vector3 out = section.Right() * (random.Value() < 0.5f ? -1.0f : 1.0f);
        if (section.Forest > 0.1f && section.Forest < 0.75f) {
            // The facing adds the way to the piste and the way back up it, so a house looks about
            // midway between them before its random turn.
            trySite(section.Centre + out * (section.HalfWidth + random.Range(24.0f, 34.0f)), -out - section.Forward);
        }
    }
    return sites;
}

void BuildChalets(SceneObject& parent, const PropKit& kit, std::span<const CoursePose> sites) {
    constexpr float HamletSize = 220;
    // In metres from a hamlet, before the quality level's scale: where each level of detail gives way to the next.
    constexpr float Reaches[] = {110, 600};
    const std::shared_ptr<const Mesh> meshes[] = {Chalet(), FarChalet(), DistantChalet()};
    const auto material = std::make_shared<Material>("Lit INSTANCED");
    parent.Instantiate("Chalets", [&](SceneObject& group) {
        // The same houses at each level.
        std::array<AutoObjectDistributor*, std::size(meshes)> hamlet{};
        for (const CoursePose& site : sites) {
            // Only the latest hamlet is considered, so neighbours should follow each other in
            // `sites`. Its bounds grow with each house, so a hamlet can stretch beyond 220 metres.
            // The null test comes first and lets the first site open one.
            if (!hamlet[0] || hamlet[0]->PointsShapeBounds.DistanceTo(site.Position) > HamletSize) {
                for (std::size_t level = 0; level < hamlet.size(); ++level) {
                    hamlet[level] = &group.Add<AutoObjectDistributor>();
                    hamlet[level]->Material = material;
                    hamlet[level]->Meshes = {meshes[level]};
                    hamlet[level]->Matrices.emplace_back();
                    if (level > 0) {
                        // Neighbouring levels share one distance, so they neither overlap nor
                        // leave a gap: 110 between the first two, 600 between the last two.
                        hamlet[level - 1]->DrawnUpTo = hamlet[level]->DrawnFrom = Reaches[level - 1];
                    }
                }
            }
            const Matrix4 toWorld = Compose(site.Position + Axis::Up * 0.8f, LookRotation(site.Forward));
            for (AutoObjectDistributor* distributor : hamlet) {
                distributor->Matrices.back().push_back(toWorld);
                // Each level takes the bounds of the full house, so that the three distributors of
                // a hamlet have equal bounds.
                distributor->PointsShapeBounds.Include(meshes[0]->GetBounds().Transformed(toWorld));
            }
            kit.CastShadow(meshes[0]->Data(), site.Position, 1, toWorld);
        }
    });
}

} // namespace vellora
