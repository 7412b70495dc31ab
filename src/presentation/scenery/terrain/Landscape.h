#pragma once

#include "framework/tracks/course/Course.h"

namespace vellora {

/// The unit vector towards the sun over a course: from the side and a little behind, so that the skier's back is lit
/// and the trees' shadows lie across the piste.
engine::Vector3 SunFor(const CourseDescription& description);

/// A course in its surroundings: the ground that the skier knows, the crags and forests that only the eye reaches,
/// and the sun over them. Any thread may ask.
class Landscape {
public:
    /// The side of the square of the map that is built, in metres.
    static constexpr float Side = 4096;

    /// The course must outlive this.
    explicit Landscape(const Course& course);

    const Course& GetCourse() const { return course; }
    std::uint32_t Seed() const { return course.Description.Seed; }
    /// The square's corner with the least X and Z.
    engine::Vector2 Corner() const { return corner; }
    /// The unit vector towards the sun.
    engine::Vector3 Sun() const { return sun; }

    /// The course's own height anywhere near the piste.
    float Height(engine::Vector2 place) const;
    engine::Vector3 PointAt(engine::Vector2 place) const { return {place.x, Height(place), place.y}; }
    /// 0 to 1: how thickly trees stand at a point of the ground, which has that normal.
    float Forest(engine::Vector3 point, engine::Vector3 normal) const;
    /// Metres to the centre line, to within a few.
    float DistanceToLine(engine::Vector2 place) const;

private:
    engine::Vector3 LineAtZ(float z) const;

    const Course& course;
    /// The centre line at even steps of Z.
    std::vector<engine::Vector3> outline;
    engine::Vector2 corner;
    engine::Vector3 sun;
};

/// A point of the world on the map.
inline engine::Vector2 OnMap(engine::Vector3 point) {
    return {point.x, point.z};
}

} // namespace vellora
