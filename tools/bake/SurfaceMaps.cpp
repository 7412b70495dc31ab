/*
 * Paints the two rasters that tell the simulation what lies under a skier: where a crash happens
 * or the snow slows, and how icy or loose the ground is. One template lays a grid over the course
 * and asks a function for the value of each pixel near the centre line. Both maps share the rules
 * for the arena behind the finish, so they agree on where it begins.
 */
#include "bake/SurfaceMaps.h"

#include "bake/CollisionMeshes.h"
#include "framework/tracks/DMathUtil.h"

#include <cmath>

namespace vellora::Bake {
namespace {

using engine::Vector2;

// Values of the crash map.
constexpr uint8_t Piste = 255;
constexpr uint8_t SlowSnow = 128;
constexpr uint8_t Crash = 0;

// Values of the ground map.
constexpr float SheerIce = 0;
// These two are floats because the ice is blended between them. The result is rounded to a byte
// afterwards.
constexpr float GroomedSnow = 136;
constexpr uint8_t LooseSnow = 160;
constexpr uint8_t Powder = 255;

/// The widest piste with its shoulders and a margin.
constexpr float Reach = 48;

/// A raster over the course, with the value that `sample` gives for each pixel near the piste.
template <typename Sample>
std::shared_ptr<SimFeatureMap> Rasterize(const CentreLine& line, const char* name, float pixelSize, uint8_t elsewhere,
                                         Sample sample) {
    // Both corners begin at the origin, so the area includes that point wherever the course lies.
    Vector2 min(0);
    Vector2 max(0);
    for (float distance = 0; distance <= line.Length(); ++distance) {
        const engine::Vector3 centre = line.At(distance).Centre;
        min = glm::min(min, Vector2(centre.x, centre.z));
        max = glm::max(max, Vector2(centre.x, centre.z));
    }
    min = glm::floor(min - Reach);
    // Rounded up to whole pixels: from -69 to 78 m at 2 m a pixel are 73.5, so 74.
    const Vector2 pixels = glm::ceil((max + Reach - min) / pixelSize);

    Bytes raster;
    for (float row = 0; row < pixels.y; ++row) {
        for (float column = 0; column < pixels.x; ++column) {
            const Vector2 point = min + Vector2(column, row) * pixelSize;
            const std::optional<CoursePlace> place = line.Locate(point.x, point.y, Reach);
            // Row by row, with X along a row and Z from row to row. The value is taken at the
            // pixel's corner with the smallest X and Z. Points further than Reach from the line
            // get the fallback, so Reach has to cover the widest piste with its shoulders.
            raster.push_back(place ? sample(*place, point) : elsewhere);
        }
    }
    // Worked out again from the pixels, because rounding up made the area larger: 74 pixels of 2 m
    // are 148 m and not 147. With the old size, each pixel would be placed slightly wrong.
    const Vector2 size = pixels * pixelSize;
    const FeatureMapTransform area{DMathUtil::Convert(size), DMathUtil::Convert(min + size / 2.0f)};
    return std::make_shared<SimFeatureMap>(static_cast<int>(pixels.x), static_cast<int>(pixels.y), name, area,
                                           std::move(raster));
}

} // namespace

SimFeatureMapContainer SurfaceMaps(const Course& course) {
    const CentreLine& line = course.Ground.Line();
    // Nobody brakes after the finish, so the arena's snow does it.
    const auto isInArena = [&](const CoursePlace& place) { return place.Distance > line.FinishDistance() + 4; };
    const auto crashValue = [&](const CoursePlace& place, Vector2) {
        // Comes before the arena's test, so the band at either end and everything beyond the
        // shoulders is a crash even behind the finish. It is as wide as the ground beyond the
        // shoulders, so a skier crashes before the mesh ends.
        if (place.Outside > Course::Shoulder || place.Distance < CrashBand ||
            place.Distance > line.Length() - CrashBand) {
            return Crash;
        }
        return place.Outside > 0 || isInArena(place) ? SlowSnow : Piste;
    };
    const auto groundValue = [&](const CoursePlace& place, Vector2 point) {
        if (isInArena(place)) {
            return Powder;
        }
        const float ice = course.Ground.Cover(point.x, point.y).Ice;
        // No ice gives 136, full ice 0 and half of it 68. The piste's value goes on for a metre
        // past the edge. The cast keeps the type the same as in the other return, as a lambda with
        // a deduced type requires.
        return place.Outside > 1 ? LooseSnow
                                 : static_cast<uint8_t>(std::lround(engine::Lerp(GroomedSnow, SheerIce, ice)));
    };
    return {.Crash = Rasterize(line, "Crash", 1, Crash, crashValue),
            .Sun = Rasterize(line, "Sun", 2, LooseSnow, groundValue)};
}

} // namespace vellora::Bake
