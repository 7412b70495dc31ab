/*
 * Builds the athlete's suit as a skinned surface from rings of numbers in a body file. Trunk,
 * crotch, legs and arms are joined into one coarse cage, which is smoothed and then cut up into
 * texture panels. The parts share one list of points and refer to it by index, so the trunk must
 * be added first: its points are found by arithmetic on ring and hour. Left limbs are made as
 * right ones and mirrored, so the file describes the right side alone.
 */
#include "presentation/skier/models/Body.h"

#include "presentation/skier/detail/SkierData.h"
#include "presentation/skier/models/Cage.h"
#include "presentation/skier/models/Shapes.h"

#include <cmath>
#include <map>

namespace vellora {
namespace {

using namespace engine;

// The trunk's points are numbered like a clock's hours, from the front over the right flank. A leg grows from one half
// of its lowest ring and the crotch; an arm from a gap of two quads in the flank.
constexpr int TrunkSides = 12;
constexpr int WaistRing = 2;
// The armhole lies between this ring and the next, so a trunk needs at least six rings.
constexpr int ArmpitRing = 4;
constexpr int ArmholeHour = 2;

enum Region { Front, Back, Leg, Arm };

const Panel Layout[] = {
    {{-0.25f, 1.13f, 0.25f, 1.69f}, {0.00f, 0.55f, 0.50f, 1.00f}},
    {{-0.25f, 1.13f, 0.25f, 1.69f}, {0.50f, 0.55f, 1.00f, 1.00f}},
    {{-0.28f, 0.22f, 0.28f, 1.24f}, {0.00f, 0.00f, 0.60f, 0.55f}},
    {{-0.17f, -0.60f, 0.17f, 0.14f}, {0.60f, 0.00f, 1.00f, 0.55f}},
};

/// Half the girth that each limb is drawn with, whatever its real one.
constexpr float LegHalfGirth = 0.25f;
constexpr float ArmHalfGirth = 0.15f;

// A table replaces the fallback as a whole: a joint that it does not name gets no share, even if
// the fallback gives it one.
BoneShares ReadShares(SkierData::Node table, const BoneShares& fallback) {
    if (!table) {
        return fallback;
    }
    BoneShares shares{};
    for (const auto& [joint, share] : *table.as_table()) {
        shares[Skeleton::Index(JointNamed(joint.str()))] = share.value_or(0.0f);
    }
    return shares;
}

/// The shape is the body's own; the skinning is the same for every body.
std::vector<Body::Ring> ReadRings(const toml::table& file, const std::string& part) {
    const auto skinning = SkierData::Tables(file[part + "Skin"]);
    std::vector<Body::Ring> rings;
    for (const std::vector<float>& row : SkierData::Rows(file[part], 7)) {
        const toml::table& skin = *skinning.at(rings.size());
        const BoneShares all = ReadShares(skin["all"], {});
        rings.push_back(
            {row[0],
             {row[1], row[2], row[3], row[4]},
             row[5],
             row[6],
             {ReadShares(skin["front"], all), ReadShares(skin["flank"], all), ReadShares(skin["back"], all)}});
    }
    return rings;
}

/// A point of the right side, `degrees` round from the front. Subdivision shrinks a ring, the more the fewer sides it
/// has, so it is made that much larger.
Cage::Point RingPoint(const Body::Ring& ring, float degrees, int sides) {
    // One step weighs a point by 6/8 and its two neighbours round the ring by 1/8 each, which
    // scales a regular ring by this factor: 0.875 for an arm's 6 sides, about 0.967 for the
    // trunk's 12.
    const float shrinkage = (6.0f + 2.0f * std::cos(2.0f * Pi / static_cast<float>(sides))) / 8.0f;
    const Vector2 unit = RoundedCorner(degrees, ring.Squareness) / shrinkage;
    const float outwards = std::sin(Radians(degrees));
    // The squared sine blends the skinning: the flank alone at 90 degrees, the front alone at 0,
    // half of each at 45. Both weights add up to 1.
    const float flank = outwards * outwards;
    Cage::Point point{{unit.x * ring.Reach[unit.x > 0.0f ? 0 : 1],
                       ring.Height + ring.Rise * outwards * std::abs(outwards),
                       unit.y * ring.Reach[unit.y > 0.0f ? 2 : 3]}};
    point.Add({.Bones = ring.Bones[1]}, flank);
    point.Add({.Bones = ring.Bones[unit.y > 0.0f ? 0 : 2]}, 1.0f - flank);
    return point;
}

Cage::Point Twin(Cage::Point point) {
    point.Position = OnSide(point.Position, BodySide::Left);
    point.Bones = MirroredShares(point.Bones);
    return point;
}

Cage::Point Centred(const Cage::Point& point) {
    Cage::Point mean;
    mean.Add(point, 0.5f);
    mean.Add(Twin(point), 0.5f);
    return mean;
}

class Tailor {
public:
    explicit Tailor(const Body& build) : body(build), skeleton(build.Widths) {}

    Surface Sew(int subdivisions) {
        AddTrunk();
        const int crotch = Add(Centred({{0.0f, body.CrotchHeight, -0.01f}, body.Trunk.front().Bones[1]}));
        for (const BodySide side : BodySides) {
            const auto at = [side](int ring, int hour) {
                return TrunkPoint(ring, side == BodySide::Left ? -hour : hour);
            };
            // The corners start at -45 degrees so that hour 3 meets the leg's outer side at 90 and
            // the crotch its inner side at 270.
            AddLimb({at(0, 0), at(0, 1), at(0, 2), at(0, 3), at(0, 4), at(0, 5), at(0, 6), crotch}, -45.0f, Leg, side);
            // The loop goes back along the armhole's upper edge and returns along the lower one,
            // to meet the arm's corners at 30, 90, 150, 210, 270 and 330 degrees.
            AddLimb({at(ArmpitRing + 1, ArmholeHour), at(ArmpitRing + 1, ArmholeHour + 1),
                     at(ArmpitRing + 1, ArmholeHour + 2), at(ArmpitRing, ArmholeHour + 2),
                     at(ArmpitRing, ArmholeHour + 1), at(ArmpitRing, ArmholeHour)},
                    30.0f, Arm, side);
        }
        for (int step = 0; step < subdivisions; ++step) {
            cage = cage.Subdivided();
        }
        return Unwrap(subdivisions == 0 ? cage.OnSurface() : cage);
    }

private:
    // Hours wrap round: -2 becomes 10, and 12 becomes 0, which closes the ring.
    static int TrunkPoint(int ring, int hour) { return ring * TrunkSides + (hour + TrunkSides) % TrunkSides; }

    int Add(const Cage::Point& point) {
        cage.Points.push_back(point);
        return static_cast<int>(cage.Points.size()) - 1;
    }

    const BonePose& LimbRoot(int region) const {
        return skeleton.RestInRig()[Skeleton::Index(region == Leg ? Joint::Thigh : Joint::UpperArm)];
    }

    void AddTrunk() {
        for (int ring = 0; ring < std::ssize(body.Trunk); ++ring) {
            for (int hour = 0; hour < TrunkSides; ++hour) {
                // Hour 9 is folded onto 3 and mirrored, so the two halves match exactly. Hours 0
                // and 6 have no partner and are centred.
                const int folded = std::min(hour, TrunkSides - hour);
                const Cage::Point point = RingPoint(body.Trunk[ring], 360.0f * folded / TrunkSides, TrunkSides);
                Add(folded % (TrunkSides / 2) == 0 ? Centred(point) : (hour == folded ? point : Twin(point)));

                // Quads lie between hours, so they pair differently from points: 11 with 0, 8 with
                // 3. Spans 2 and 3 of one ring are left out for the arms.
                const int span = std::min(hour, TrunkSides - 1 - hour);
                const bool armhole = ring == ArmpitRing + 1 && (span == ArmholeHour || span == ArmholeHour + 1);
                if (ring > 0 && !armhole) {
                    cage.Quads.push_back({{TrunkPoint(ring, hour), TrunkPoint(ring - 1, hour),
                                           TrunkPoint(ring - 1, hour + 1), TrunkPoint(ring, hour + 1)},
                                          ring <= WaistRing ? Leg : (span < TrunkSides / 4 ? Front : Back)});
                }
            }
        }
    }

    // Joins the loop to the limb's first ring corner by corner, then each ring to the next.
    // `firstDegrees` must be the angle at which the loop's first corner meets the limb, or the
    // limb is twisted. The last ring stays open.
    void AddLimb(std::vector<int> loop, float firstDegrees, Region region, BodySide side) {
        const int sides = static_cast<int>(loop.size());
        for (const Body::Ring& ring : region == Leg ? body.Leg : body.Arm) {
            std::vector<int> next;
            for (int corner = 0; corner < sides; ++corner) {
                Cage::Point point = RingPoint(ring, firstDegrees + 360.0f * corner / sides, sides);
                point.Position = LimbRoot(region) * point.Position;
                next.push_back(Add(side == BodySide::Left ? Twin(point) : point));
            }
            for (int corner = 0; corner < sides; ++corner) {
                const int following = (corner + 1) % sides;
                Cage::Quad quad{{loop[corner], next[corner], next[following], loop[following]}, region};
                if (side == BodySide::Left) {
                    // Mirroring reverses the winding; swapping two opposite corners makes the quad
                    // clockwise from outside again.
                    std::swap(quad.Corners[1], quad.Corners[3]);
                }
                cage.Quads.push_back(quad);
            }
            loop = std::move(next);
        }
    }

    /// Where a point lies on its region's panel. `towards`, the middle of its quad, says on which side of a seam.
    Vector2 Flatten(Vector3 point, Vector3 towards, int region) const {
        if (region == Front || region == Back) {
            return {region == Front ? -point.x : point.x, point.y};
        }
        const auto inLimb = [&](Vector3 at) {
            return LimbRoot(region).Inverse() * OnSide(at, towards.x < 0.0f ? BodySide::Left : BodySide::Right);
        };
        const Vector3 local = inLimb(point);
        const float middle = std::atan2(inLimb(towards).z, inLimb(towards).x);
        // At the limb's inner side the angle jumps by a full turn. The remainder keeps a point
        // within half a turn of its quad's middle: for a middle of 3.1, -3.1 becomes 3.18, or 1.01
        // half turns. Without it the quad would stretch across the whole panel.
        const float halfTurns = (middle + std::remainder(std::atan2(local.z, local.x) - middle, 2.0f * Pi)) / Pi;
        // The leg goes by height in the rig, because its panel also holds the trunk's quads below
        // the waist; the arm goes by the distance along its bone.
        return region == Leg ? Vector2(halfTurns * LegHalfGirth, point.y) : Vector2(halfTurns * ArmHalfGirth, local.y);
    }

    Surface Unwrap(const Cage& smooth) const {
        Surface suit;
        // Quads share a vertex as long as its texture position rounds to the same 1/512. At a seam
        // or between panels a point gets a vertex for each position.
        std::map<std::tuple<int, long, long>, std::uint32_t> made;
        for (const Cage::Quad& quad : smooth.Quads) {
            const Vector3 middle =
                (smooth.Points[quad.Corners[0]].Position + smooth.Points[quad.Corners[2]].Position) / 2.0f;
            std::array<std::uint32_t, 4> corners{};
            for (int corner = 0; corner < 4; ++corner) {
                const Cage::Point& point = smooth.Points[quad.Corners[corner]];
                const Vector2 uv = Layout[quad.Region].ToTexture(Flatten(point.Position, middle, quad.Region));
                const std::tuple key(quad.Corners[corner], std::lround(uv.x * 512.0f), std::lround(uv.y * 512.0f));
                const auto [entry, isNew] = made.try_emplace(key, suit.Vertices.size());
                if (isNew) {
                    suit.Vertices.push_back({.Position = point.Position, .Uv = uv, .Bones = point.Bones});
                }
                corners[corner] = entry->second;
            }
            suit.AddQuad(corners);
        }
        suit.SmoothNormals();
        return suit;
    }

    const Body& body;
    const Skeleton skeleton;
    Cage cage;
};

} // namespace

Body Body::Read(const std::filesystem::path& folder, const std::string& name) {
    const toml::table file = SkierData::Read(folder, name);
    const auto number = [&](const char* key) { return file[key].value<float>().value(); };
    return {{number("shoulder"), number("hip")},
            number("scale"),
            number("crotch"),
            ReadRings(file, "trunk"),
            ReadRings(file, "leg"),
            ReadRings(file, "arm")};
}

Surface Body::BuildSuit(int subdivisions) const {
    return Tailor(*this).Sew(subdivisions);
}

Panels Body::SuitPanels() {
    // Inside `Body` the bare names `Leg` and `Arm` mean its rings, so the regions need their
    // qualifier.
    return {
        {"front", Layout[Front]}, {"back", Layout[Back]}, {"leg", Layout[Region::Leg]}, {"arm", Layout[Region::Arm]}};
}

} // namespace vellora
