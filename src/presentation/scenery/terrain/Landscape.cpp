/*
 * Blends a course's own ground into the mountains and forest around it, as functions of a place
 * that change no state. The constructor samples the centre line into an outline at even steps of
 * Z, and LineAtZ smooths that outline for the rest. Height takes from it how far aside a place
 * lies, Forest how high a point stands above the line, and DistanceToLine how far it must search.
 */
#include "presentation/scenery/terrain/Landscape.h"

#include "framework/tracks/course/Shaping.h"
#include "presentation/scenery/paint/Fractals.h"

#include <cmath>

namespace vellora {
namespace {

using namespace engine;

constexpr float OutlineStep = 64;
/// The metres to either side of the centre line, measured along X, within which the ground is the course's own.
constexpr float Untouched = 95;

} // namespace

Vector3 SunFor(const CourseDescription& description) {
    const float side = description.Id % 2 == 0 ? 1.0f : -1.0f;
    const float azimuth = Lerp(88, 108, Shaping::Scatter(description.Seed, 0, 0));
    // A Relief of 310 lies halfway from 180 to 440 and gives 27 degrees.
    const float elevation = Lerp(24, 30, InverseLerp(180, 440, description.Relief));
    return FromEuler({-elevation, side * azimuth, 0}) * Axis::Forward;
}

Landscape::Landscape(const Course& course) : course(course), sun(SunFor(course.Description)) {
    const CentreLine& line = course.Ground.Line();
    for (float z = 0; z < line.At(line.Length()).Centre.z + OutlineStep; z += OutlineStep) {
        outline.push_back(line.At(line.DistanceAtZ(z)).Centre);
    }
    // The square is centred midway between the origin and a point 500 m past the last sample. With
    // that sample at X 0 and Z 1500, the middle is at Z 1000 and the corner at Z -1048.
    corner = glm::floor((OnMap(outline.back()) + Vector2(0, 500)) / 2.0f - Side / 2);
}

float Landscape::Height(Vector2 place) const {
    const float ground = course.Ground.Height(place.x, place.y);
    const Vector3 floor = LineAtZ(place.y);
    const float aside = place.x - floor.x;
    const float pastEnd = place.y - outline.back().z;
    // The valley opens towards the sun and below the finish, for the light and the view.
    const float sunward = Shaping::SmoothStep(-250, 250, aside * glm::sign(sun.x));
    // Scales the ground's height relative to the line. A Relief of 420 gives 0.5 away from the sun
    // and 0.25 towards it; the cap of 1 below keeps a shallow course from being steepened.
    const float wall = Lerp(210, 105, sunward) / course.Description.Relief;
    // Stays 0 up to 95 m aside and 40 m past either end, so the course's own height is exact
    // there.
    const float beyond = std::max(Shaping::SmoothStep(Untouched, 300, std::abs(aside)),
                                  Shaping::SmoothStep(40, 300, std::max(pastEnd, -place.y)));
    const float valley = Lerp(ground, floor.y + (ground - floor.y) * std::min(wall, 1.0f), beyond);
    const float wildness =
        Shaping::SmoothStep(200, Lerp(1300, 2000, sunward), std::hypot(aside, 1.7f * std::min(place.y, 0.0f)));
    const float crags = wildness > 0 ? Fractals::Crests(Seed(), place / 1100.0f, 5) - 0.3f : 0;
    return valley + wildness * crags * (300 + 0.6f * course.Description.Relief) -
           130 * Shaping::SmoothStep(200, 1400, pastEnd) * (1 - wildness);
}

float Landscape::Forest(Vector3 point, Vector3 normal) const {
    const GroundCover cover = course.Ground.Cover(point.x, point.z);
    const float treeLine = 0.55f * course.Start.Position.y + 170;
    const float groves = Fractals::Clouds(Seed() + 7, OnMap(point) / 260.0f, 3);
    const float wild = Shaping::SmoothStep(0, 0.3f, groves + 0.5f * (1 - point.y / treeLine) - 0.2f);
    const float away = cover.Place ? Shaping::SmoothStep(30, 75, cover.Place->Outside) : 1;

    // The edges run downwards: planted forest is full up to 40 m above the line and gone from 130
    // m.
    const float planted = cover.Forest * Shaping::SmoothStep(130, 40, point.y - LineAtZ(point.z).y);
    return std::max(planted, wild * away) * Shaping::SmoothStep(0.68f, 0.8f, normal.y);
}

float Landscape::DistanceToLine(Vector2 place) const {
    float nearest = std::numeric_limits<float>::max();
    // No part of the line is nearer than its distance along Z.
    const float reach = glm::distance(place, OnMap(LineAtZ(place.y))) + OutlineStep;
    // Entry i ends the side that starts at entry i - 1, so Z 100 gives 2.56 and picks the side
    // from 64 to 128.
    const auto indexAt = [this](float z) {
        return static_cast<std::size_t>(std::clamp(z / OutlineStep + 1, 1.0f, static_cast<float>(outline.size() - 1)));
    };
    for (std::size_t index = indexAt(place.y - reach); index <= indexAt(place.y + reach); ++index) {
        const Vector2 along = OnMap(outline[index] - outline[index - 1]);
        const Vector2 from = place - OnMap(outline[index - 1]);
        const Vector2 gap = from - along * Clamp01(glm::dot(from, along) / (glm::dot(along, along) + 1e-3f));
        nearest = std::min(nearest, glm::dot(gap, gap));
    }
    return std::sqrt(nearest);
}

/// A curve through the middles of the outline's sides, since a corner would crease the whole mountain.
Vector3 Landscape::LineAtZ(float z) const {
    const float last = static_cast<float>(outline.size() - 1);
    const float position = std::clamp(z / OutlineStep, -0.5f, last + 0.5f);
    const float nearest = std::floor(position + 0.5f);
    const auto at = [&](float step) {
        return outline[static_cast<std::size_t>(std::clamp(nearest + step, 0.0f, last))];
    };
    // Z 160 gives t = 0, the midpoint of entries 2 and 3. Z 128 gives t = 0.5, three quarters of
    // entry 2 and an eighth of each neighbour.
    const float t = position - nearest + 0.5f;
    return at(0) + (at(-1) - at(0)) * ((1 - t) * (1 - t) / 2) + (at(1) - at(0)) * (t * t / 2);
}

} // namespace vellora
