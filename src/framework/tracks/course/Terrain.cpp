/*
 * Computes the ground of a course from its centre line, seed and relief. The constructor traces a
 * smoothed table of the valley floor, and the queries only read it afterwards. Height asks the
 * centre line for the nearest place, takes the piste's shape near it and the valley's shape far
 * from it, and blends the two between. Normal and PointAt are built on Height, while Cover derives
 * ice, trees and rocks from the same places and from noise of its own.
 */
#include "framework/tracks/course/Terrain.h"

#include "framework/tracks/course/CourseRules.h"
#include "framework/tracks/course/Shaping.h"

#include <algorithm>
#include <cmath>

namespace vellora {
namespace {

using engine::Lerp;
using Shaping::Noise;
using Shaping::SmoothStep;

// Within the reach a point must have just one nearest place on the line, or the height would jump
// where two places compete.
static_assert(Terrain::Reach < MinBendRadius);

/// The valley floor is a table over Z, which reaches past both ends of the course.
constexpr float FloorStep = 4;
constexpr float FloorMargin = 240;

/// Metres outside the piste at which the valley has taken over. The widest piste must leave room for it in the reach.
constexpr float ValleyBegins = 72;

// Ridges must stay last: RidgedNoise adds its octave, 0 to 4, to the seed and so uses 6 to 10,
// which would run into a layer that followed.
enum Layer : uint32_t { Hummocks = 1, Drifts, IcePatches, Groves, Scree, Ridges };

uint32_t SeedOf(uint32_t seed, Layer layer) {
    // Each course seed owns 16 consecutive noise seeds, so a layer plus its octave has to stay
    // below 16.
    return seed * 16 + layer;
}

/// Follows `value` at first and levels off towards `limit`.
float LevelOff(float value, float limit) {
    // With a limit of 8, a value of 8 gives 4 and 24 gives 6. The value must not be negative,
    // since -limit would divide by zero.
    return value * limit / (limit + value);
}

/// Crests and gullies in about [-1, 1], the largest one unit across.
float RidgedNoise(uint32_t seed, float x, float z) {
    float sum = 0;
    float weight = 0.55f;
    for (uint32_t octave = 0; octave < 5; ++octave) {
        const float noise = Noise(seed + octave, x, z);
        // The two largest octaves are folded at zero into crests: noise of 0 gives about 0.85, and
        // 1 or -1 about -1.4. The 0.004 rounds the crest, which would otherwise be a sharp crease.
        sum += weight * (octave < 2 ? 1 - 2.4f * std::sqrt(noise * noise + 0.004f) : noise);
        weight *= 0.42f;
        // Each octave is turned against the last, which hides the lattice.
        const float turnedX = 1.7f * x + 1.3f * z;
        // This needs the old x, so the new one waits in turnedX. The turn also stretches the
        // coordinates by about 2.14, which makes each octave finer.
        z = 1.7f * z - 1.3f * x;
        x = turnedX;
    }
    return sum;
}

} // namespace

Terrain::Terrain(const CourseDescription& description)
    : line(description.Sections), seed(description.Seed), relief(description.Relief) {
    TraceValleyFloor();
}

float Terrain::Height(float x, float z) const {
    const std::optional<CoursePlace> place = line.Locate(x, z, Reach);
    if (!place) {
        return ValleyHeight(x, z);
    }
    const float piste = PisteHeight(*place, x, z);
    // The share is 0 up to 18 m outside the piste, a half at 45 m and 1 from 72 m on. The valley
    // must have fully taken over before Locate finds no place, or the ground would step there.
    const float valleyShare = SmoothStep(Verge, ValleyBegins, place->Outside);
    return valleyShare > 0 ? Lerp(piste, ValleyHeight(x, z), valleyShare) : piste;
}

engine::Vector3 Terrain::Normal(float x, float z) const {
    constexpr float Step = 0.5f;
    // Height differences across 1 m in x and z, with that same 1 m as the upward part. The length
    // is therefore at least 1 and the division below is never by zero.
    const engine::Vector3 normal(Height(x - Step, z) - Height(x + Step, z), 2 * Step,
                                 Height(x, z - Step) - Height(x, z + Step));
    return normal / std::sqrt(normal.x * normal.x + normal.y * normal.y + normal.z * normal.z);
}

GroundCover Terrain::Cover(float x, float z) const {
    GroundCover cover{line.Locate(x, z, Reach)};
    // Without a place the point counts as far outside, so the ice branch, which dereferences the
    // place, is skipped.
    const float outside = cover.Place ? cover.Place->Outside : Reach;
    if (outside < 2) {
        const float ice = line.At(cover.Place->Distance).Ice;
        const float patches = 0.8f + 0.35f * Noise(SeedOf(seed, IcePatches), x / 9, z / 17);
        // The limits run backwards: ice is full from 3 m inside the edge and gone 2 m outside it.
        cover.Ice = std::clamp(ice * patches, 0.0f, 1.0f) * SmoothStep(2, -3, outside);
    }
    if (outside > 0) {
        // Trees and rocks also grow where there is no place, so their section is looked up by z
        // alone.
        const CrossSection level = line.At(line.DistanceAtZ(z));
        const float thickening = Lerp(0.5f, 1, SmoothStep(5, 40, outside)) * SmoothStep(0, 5, outside);
        const auto clumps = [&](float share, Layer layer, float size) {
            // The share moves the threshold as well as the density: at 0.8 a patch is full
            // wherever the noise is 0 or more, at 0.4 only from 0.4 on.
            const float patch = SmoothStep(-0.4f, 0.4f, Noise(SeedOf(seed, layer), x / size, z / size) + share - 0.4f);
            return std::clamp(share, 0.0f, 1.0f) * patch * thickening;
        };
        cover.Forest = clumps(level.Forest, Groves, 85);
        cover.Rocks = clumps(level.Rocks, Scree, 55);
    }
    return cover;
}

engine::Vector3 Terrain::PointAt(float distance, float offset) const {
    const CrossSection section = line.At(distance);
    const engine::Vector3 point = section.Centre + section.Right() * offset;
    return {point.x, Height(point.x, point.z), point.z};
}

void Terrain::TraceValleyFloor() {
    const float endZ = line.At(line.Length()).Centre.z;
    for (float z = -FloorMargin; z < endZ + FloorMargin; z += FloorStep) {
        const engine::Vector3 centre = line.At(line.DistanceAtZ(z)).Centre;
        floor.push_back({centre.x, centre.y});
    }
    constexpr int Passes = 2;
    constexpr int Window = 20;
    const int count = static_cast<int>(floor.size());
    for (int pass = 0; pass < Passes; ++pass) {
        // Averages are taken from a copy, so that entries already smoothed in this pass do not
        // leak into their neighbours.
        const std::vector<ValleyFloor> rough = floor;
        for (int i = 0; i < count; ++i) {
            double x = 0;
            double height = 0;
            for (int j = i - Window; j <= i + Window; ++j) {
                // Past either end the outermost entry is repeated, which keeps the divisor at 41
                // everywhere.
                const ValleyFloor& neighbour = rough[static_cast<size_t>(std::clamp(j, 0, count - 1))];
                x += neighbour.X;
                height += neighbour.Height;
            }
            floor[static_cast<size_t>(i)] = {static_cast<float>(x / (2 * Window + 1)),
                                             static_cast<float>(height / (2 * Window + 1))};
        }
    }
}

Terrain::ValleyFloor Terrain::FloorAt(float z) const {
    const float position = std::clamp((z + FloorMargin) / FloorStep, 0.0f, static_cast<float>(floor.size() - 1));
    // The index stops one short of the last entry so that index + 1 exists; at the very end the
    // share is 1 instead. For example, z = 10 gives position 62.5, halfway between entries 62 and
    // 63.
    const size_t index = std::min(static_cast<size_t>(position), floor.size() - 2);
    const float share = position - static_cast<float>(index);
    return {Lerp(floor[index].X, floor[index + 1].X, share), Lerp(floor[index].Height, floor[index + 1].Height, share)};
}

/// The valley's sides also close it: steeply behind the start, and far beyond the finish.
float Terrain::ValleyHeight(float x, float z) const {
    const ValleyFloor bottom = FloorAt(z);
    // Recovers the finish from the table's size, to within one step.
    const float endZ = static_cast<float>(floor.size()) * FloorStep - 2 * FloorMargin;
    // 100 m behind the start counts like 150 m to the side, but 100 m beyond the finish only like
    // 40 m.
    const float pastEnd = std::max({0.0f, -1.5f * z, 0.4f * (z - endZ)});
    const float squared = (x - bottom.X) * (x - bottom.X) + pastEnd * pastEnd;
    // Half the relief is reached 420 m from the floor, and the share stays below 1 however far out
    // the point is.
    const float sides = squared / (squared + 420 * 420);
    const float ridges = RidgedNoise(SeedOf(seed, Ridges), x / 520, z / 520);
    const float hummocks = 3.5f * Noise(SeedOf(seed, Hummocks), x / 60, z / 60);
    return bottom.Height + relief * sides * (1 + 0.55f * ridges) + hummocks;
}

/// The banked piste, and beside it a low berm of drifted snow in which the banking runs out.
float Terrain::PisteHeight(const CoursePlace& place, float x, float z) const {
    const CrossSection section = line.At(place.Distance);
    if (place.Outside <= 0) {
        return section.Centre.y - section.Tilt * place.Offset;
    }
    const float sideways = place.Offset / (section.HalfWidth + place.Outside);
    // At the edge Outside is 0 and this equals Tilt * Offset, so it meets the piste without a
    // step.
    const float banked = section.Tilt * sideways * (section.HalfWidth + LevelOff(place.Outside, 8));
    // The berm is full at 13 m, before the valley begins to blend in at 18 m.
    const float berm = (1.1f + 0.5f * Noise(SeedOf(seed, Drifts), x / 16, z / 16)) * SmoothStep(0, 13, place.Outside);
    return section.Centre.y - banked + berm;
}

} // namespace vellora
