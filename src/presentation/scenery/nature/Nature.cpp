#include "presentation/scenery/nature/Nature.h"

#include "engine/platform/Random.h"
#include "engine/render/meshes/MeshBuilder.h"
#include "presentation/scenery/nature/FirSprites.h"
#include "presentation/scenery/nature/Scatter.h"
#include "presentation/scenery/paint/SharedPicture.h"
#include "presentation/scenery/props/Buildings.h"

#include <cmath>
#include <tuple>

namespace vellora {
namespace {

using namespace engine;
using Placement = AutoObjectDistributor::ProceduralData;

/// A place off the shoulders at which something may stand.
struct Spot {
    Vector2 Place;
    /// Metres from the centre line.
    float Remoteness;
};

/// Whether what is only for the eye may stand here: off the shoulders, and clear of the arena and the clearings.
bool IsFree(const Course& course, std::span<const CoursePose> clearings, Vector2 place) {
    const auto isNear = [place](const CoursePose& site) {
        return glm::distance(OnMap(site.Position), place) < ChaletClearing;
    };
    const auto found = course.Ground.Line().Locate(place.x, place.y, Terrain::Reach);
    const bool isByArena = found && found->Distance > course.Ground.Line().FinishDistance() - 15;
    return (!found || found->Outside > Course::Shoulder + (isByArena ? 6 : 1)) &&
           std::none_of(clearings.begin(), clearings.end(), isNear);
}

/// A jittered grid over the ground between two distances from the centre line, in random order.
std::vector<Spot> Spots(const Landscape& landscape, std::span<const CoursePose> clearings, Random& random,
                        float spacing, float from, float to) {
    const CentreLine& line = landscape.GetCourse().Ground.Line();
    std::vector<Spot> spots;
    for (float z = -to; z < line.At(line.Length()).Centre.z + to; z += spacing) {
        const float middle = line.At(line.DistanceAtZ(z)).Centre.x;
        for (float x = middle - 1.5f * to; x < middle + 1.5f * to; x += spacing) {
            const Vector2 place = Vector2(x, z) + Vector2{random.Value(), random.Value()} * (0.8f * spacing);
            const float remoteness = landscape.DistanceToLine(place);
            const Vector2 inSquare = glm::abs(place - landscape.Corner() - Landscape::Side / 2);
            if (remoteness >= from && remoteness < to && std::max(inSquare.x, inSquare.y) < Landscape::Side / 2 &&
                IsFree(landscape.GetCourse(), clearings, place)) {
                spots.push_back({place, remoteness});
                std::swap(spots.back(), spots[random.Next() % spots.size()]);
            }
        }
    }
    return spots;
}

/// The tiers of a fir one unit high, turned to face the sun.
MeshData FirOutline(Vector3 sun, int tiers) {
    const Vector3 across = Normalized(glm::cross(Axis::Up, sun));
    MeshData outline{.Positions = {-0.02f * across, 0.02f * across, Axis::Up}, .Indices = {0, 1, 2}};
    for (int tier = 0; tier < tiers; ++tier) {
        const float y = Lerp(0.1f, 0.92f, static_cast<float>(tier) / static_cast<float>(tiers));
        const Vector3 half = across * (0.19f * (1 - y));
        for (const Vector3 corner : {Axis::Up * y - half, Axis::Up * y + half,
                                     Axis::Up * std::min(y + 1.5f / static_cast<float>(tiers), 1.0f)}) {
            outline.Indices.push_back(static_cast<std::uint32_t>(outline.Positions.size()));
            outline.Positions.push_back(corner);
        }
    }
    return outline;
}

/// One triangle, which the shader turns to the camera. It holds the painted fir with little to spare, as what it shows
/// of the empty picture around costs as much as the fir. Firs.glsl knows its corners too.
std::shared_ptr<Mesh> FirCard() {
    return MakeMesh({.Positions = {{-0.2f, 0, 0}, {0, 1.02f, 0}, {0.2f, 0, 0}},
                     .Uvs = {{0.1f, 0}, {0.5f, 1.02f}, {0.9f, 0}},
                     .Indices = {0, 1, 2}});
}

/// A faceted boulder of about unit radius and height with a cap of snow. Red is the snow and green the stone's tone.
std::shared_ptr<Mesh> Boulder(Random& random) {
    constexpr int Sides = 7;
    constexpr Vector2 Profile[] = {{1.35f, -0.7f}, {1.02f, 0.42f}, {0.66f, 0.86f}};
    std::vector<Vector3> corners;
    for (const Vector2 ring : Profile) {
        for (int side = 0; side < Sides; ++side) {
            const float angle = 2 * Pi * (static_cast<float>(side) + random.Range(-0.3f, 0.3f) + ring.y * 0.6f) / Sides;
            const float radius = ring.x * random.Range(0.8f, 1.12f);
            corners.emplace_back(std::cos(angle) * radius, ring.y + random.Range(-0.14f, 0.14f),
                                 std::sin(angle) * radius);
        }
    }
    corners.emplace_back(0.1f, 1.04f, 0);
    MeshBuilder rock;
    const auto face = [&](int a, int b, int c) {
        const auto corner = [&](int index) { return corners[static_cast<std::size_t>(index)]; };
        rock.Triangle(corner(a), corner(b), corner(c));
        MeshData& data = rock.Data();
        const float tone = random.Value();
        for (std::size_t index = data.Positions.size() - 3; index < data.Positions.size(); ++index) {
            const Vector3 normal = data.Normals[index];
            data.Colors[index] = {0.62f * data.Positions[index].y + 0.2f * normal.y, tone, normal.y};
            data.Uvs[index] = OnMap(normal);
        }
    };
    for (int side = 0; side < Sides; ++side) {
        const int next = (side + 1) % Sides;
        for (const int ring : {0, Sides}) {
            face(ring + side, ring + Sides + side, ring + next);
            face(ring + next, ring + Sides + side, ring + Sides + next);
        }
        face(2 * Sides + side, 3 * Sides, 2 * Sides + next);
    }
    return rock.Build();
}

} // namespace

void PaintFirsAhead(World& world) {
    PaintAhead<PaintFirSprites>(world);
}

void PlantFirs(SceneObject& parent, const Landscape& landscape, GroundMaps& maps,
               std::span<const CoursePose> clearings) {
    // Metres from the centre line from which the far firs stand in clumps of three.
    constexpr float ClumpsFrom = 200;
    const auto material = std::make_shared<Material>("Scenery/Firs");
    material->Queue = RenderQueue::Cutout;
    material->SetTexture("_MainTex",
                         SharedPicture<PaintFirSprites>(parent.GetWorld(), Sampling{TextureFilter::Mipmapped}));
    Scatter near{"Firs", {FirCard()}, material, 128, 220, 1300};
    Scatter far{"FarFirs", near.Meshes, material, 256, 350, 2300};
    const MeshData outlines[] = {FirOutline(landscape.Sun(), 7), FirOutline(landscape.Sun(), 1)};
    Random random(landscape.Seed());
    // Firs.glsl knows a clump by a negative depth, and gives it a card twice as wide.
    const auto plant = [&](Scatter& wood, Vector3 foot, float height, bool isClump = false) {
        const Vector3 scale(height * random.Range(1.0f, 1.3f) * (isClump ? 2.0f : 1.0f), height, isClump ? -1 : 1);
        wood.Placements.emplace_back(foot - Axis::Up * 0.2f, scale, 1 - maps.SunlightAt(OnMap(foot)), random.Value());
        maps.CastShadow(outlines[&wood == &far], foot, Compose(foot, Identity, {scale.x, height, scale.x}), 0.92f);
        maps.Occlude(foot, 0.3f * height);
    };
    for (const CourseObstacle& obstacle : landscape.GetCourse().Obstacles) {
        if (obstacle.Type == CourseObstacle::Kind::Tree) {
            plant(near, obstacle.Position, obstacle.Height);
        }
    }
    for (const Spot& spot : Spots(landscape, clearings, random, 6.5f, 0, 95)) {
        if (random.Value() < maps.ForestAt(spot.Place) * Lerp(1.3f, 0.4f, InverseLerp(45, 95, spot.Remoteness))) {
            plant(near, landscape.PointAt(spot.Place), Lerp(17, 6, random.Value() * random.Value()));
        }
    }
    // A clump stands for about two firs, but its two behind are small and far forests look thin unless clumps stand
    // little further apart than firs.
    for (const auto& [isClump, spacing, from, to, grown] :
         {std::tuple{false, 14.0f, 95.0f, ClumpsFrom, 1.0f}, {true, 14.0f * 1.2f, ClumpsFrom, 800.0f, 1.2f}}) {
        for (const Spot& spot : Spots(landscape, clearings, random, spacing, from, to)) {
            const float remoteness = InverseLerp(95, 600, spot.Remoteness);
            if (random.Value() < maps.ForestAt(spot.Place) * Lerp(0.9f, 0.16f, std::sqrt(remoteness))) {
                plant(far, landscape.PointAt(spot.Place) - Axis::Up * (2 * remoteness),
                      random.Range(13.0f, 20.0f) * (1 + 0.5f * remoteness) * grown, isClump);
                // Firs and clumps thin out alike.
                std::swap(far.Placements.back(), far.Placements[random.Next() % far.Placements.size()]);
            }
        }
    }
    BuildScatter(parent, near);
    BuildScatter(parent, far);
}

void StrewRocks(SceneObject& parent, const Landscape& landscape, GroundMaps& maps,
                std::span<const CoursePose> clearings) {
    Random random(landscape.Seed() + 1);
    Scatter rocks{"Rocks",
                  {Boulder(random), Boulder(random), Boulder(random)},
                  std::make_shared<Material>("Scenery/Rocks"),
                  64,
                  130,
                  560};
    const MeshData outline = MeshBuilder().Ellipsoid(Vector3(0), Vector3(1), 6, 4).Data();
    const auto place = [&](Vector3 foot, float radius, float height) {
        const Vector3 scale(radius, height, radius);
        const float sunk = radius * 0.5f * glm::length(OnMap(maps.NormalAt(OnMap(foot))));
        rocks.Placements.emplace_back(foot - Axis::Up * sunk, scale + Axis::Up * sunk, 1 - maps.SunlightAt(OnMap(foot)),
                                      random.Value());
        maps.CastShadow(outline, foot, Compose(foot, Identity, scale), 0.75f);
        maps.Occlude(foot, 1.7f * radius);
    };
    const Course& course = landscape.GetCourse();
    for (const CourseObstacle& obstacle : course.Obstacles) {
        if (obstacle.Type == CourseObstacle::Kind::Rock) {
            place(obstacle.Position, obstacle.Radius, obstacle.Height);
        }
    }
    for (const Spot& spot : Spots(landscape, clearings, random, 11, 0, 100)) {
        if (random.Value() < 0.24f * course.Ground.Cover(spot.Place.x, spot.Place.y).Rocks &&
            maps.NormalAt(spot.Place).y > 0.86f) {
            const float radius = random.Range(0.5f, 1.4f) * Lerp(2, 5.5f, InverseLerp(28, 90, spot.Remoteness));
            place(landscape.PointAt(spot.Place), radius, radius * random.Range(0.7f, 1.3f));
        }
    }
    BuildScatter(parent, rocks);
}

} // namespace vellora
