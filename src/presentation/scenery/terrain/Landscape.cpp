#include "presentation/scenery/terrain/Landscape.h"

#include "framework/tracks/course/Shaping.h"
#include "presentation/scenery/paint/Fractals.h"

#include <cmath>

namespace vellora {
namespace {

using namespace engine;

constexpr float OutlineStep = 64;

/// From the side and a little behind: the skier's back is lit, and the trees' shadows lie across the piste.
Vector3 SunFor(const CourseDescription& description) {
    const float side = description.Id % 2 == 0 ? 1.0f : -1.0f;
    const float azimuth = Lerp(82, 104, Shaping::Scatter(description.Seed, 0, 0));
    const float elevation = Lerp(27, 36, InverseLerp(180, 440, description.Relief));
    return FromEuler({-elevation, side * azimuth, 0}) * Axis::Forward;
}

} // namespace

Landscape::Landscape(const Course& course) : course(course), sun(SunFor(course.Description)) {
    const CentreLine& line = course.Ground.Line();
    for (float distance = 0; distance < line.Length() + OutlineStep; distance += OutlineStep) {
        outline.push_back(OnMap(line.At(distance).Centre));
        westmost = std::min(westmost, outline.back().x);
        eastmost = std::max(eastmost, outline.back().x);
    }
    corner = glm::floor(Vector2(westmost + eastmost, outline.back().y + 500) / 2.0f - Side / 2);
}

float Landscape::Height(Vector2 place) const {
    const float ground = course.Ground.Height(place.x, place.y);
    const float beside = std::max({westmost - place.x, place.x - eastmost, 0.0f});
    // Below the finish the valley stays open, for the view.
    const float wildness = Shaping::SmoothStep(130, 1100, std::hypot(beside, 1.3f * std::min(place.y, 0.0f)));
    const float falling = Shaping::SmoothStep(200, 1500, place.y - outline.back().y);
    const float crags = wildness > 0 ? Fractals::Crests(Seed(), place / 1150.0f, 6) - 0.25f : 0;
    return ground + wildness * crags * (330 + 0.6f * course.Description.Relief) -
           falling * (1 - wildness) * 0.75f * course.Description.Relief;
}

float Landscape::Forest(Vector3 point, Vector3 normal) const {
    const GroundCover cover = course.Ground.Cover(point.x, point.z);
    const float treeLine = 0.55f * course.Start.Position.y + 170;
    const float groves = Fractals::Clouds(Seed() + 7, OnMap(point) / 260.0f, 3);
    const float wild = Shaping::SmoothStep(0, 0.3f, groves + 0.5f * (1 - point.y / treeLine) - 0.2f);
    const float away = cover.Place ? Shaping::SmoothStep(30, 75, cover.Place->Outside) : 1;
    const float floorHeight = course.Ground.Line().At(course.Ground.Line().DistanceAtZ(point.z)).Centre.y;
    const float planted = cover.Forest * Shaping::SmoothStep(130, 40, point.y - floorHeight);
    return std::max(planted, wild * away) * Shaping::SmoothStep(0.68f, 0.8f, normal.y);
}

float Landscape::DistanceToLine(Vector2 place) const {
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t index = 1; index < outline.size(); ++index) {
        const Vector2 along = outline[index] - outline[index - 1];
        const Vector2 from = place - outline[index - 1];
        const Vector2 gap = from - along * Clamp01(glm::dot(from, along) / (glm::dot(along, along) + 1e-3f));
        nearest = std::min(nearest, glm::dot(gap, gap));
    }
    return std::sqrt(nearest);
}

} // namespace vellora
