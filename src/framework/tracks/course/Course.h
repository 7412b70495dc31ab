#pragma once

#include "framework/tracks/course/Terrain.h"

namespace vellora {

/// Two points on the ground, to either side of the way: a gate's flags, an arch's posts or a board's ends.
struct CourseSpan {
    float Distance = 0; ///< Along the centre line.
    engine::Vector3 Left;
    engine::Vector3 Right;

    engine::Vector3 Middle() const { return (Left + Right) * 0.5f; }
};

struct CoursePose {
    engine::Vector3 Position; ///< On the ground.
    engine::Vector3 Forward;  ///< Level, of unit length.
};

/// A safety net beside the piste, hung straight from post to post.
struct SafetyNet {
    static constexpr float Height = 2.2f;

    vellora::Side Side;
    std::vector<engine::Vector3> Posts; ///< Their feet, going downhill.
};

/// An upright board that faces the oncoming skier, who sees Left on the left.
struct AdvertBoard : CourseSpan {
    static constexpr float Height = 1.5f;
};

/// A tree or a boulder that the skier can hit, as an upright cylinder.
struct CourseObstacle {
    enum class Kind { Tree, Rock };

    Kind Type;
    engine::Vector3 Position; ///< On the ground.
    float Radius = 0;         ///< Of the trunk, for a tree.
    float Height = 0;
};

/// A named section, from its beginning: where the tutorial stops, for example.
struct Landmark {
    std::string Name;
    float Distance = 0;
};

/// Everything that stands on a course, and the ground it stands on. The baker makes the physics files from this and
/// the game its scenery, so what the player sees is what the skier hits. Building one takes a few milliseconds.
struct Course {
    /// The metres of slow snow beside the piste. Beyond them the skier crashes, so scenery that is only for the eye
    /// belongs further out.
    static constexpr float Shoulder = 13;
    static constexpr float ArchPostRadius = 0.6f;

    explicit Course(CourseDescription description);

    CourseDescription Description;
    Terrain Ground;

    CoursePose Start;   ///< Where the skier waits. The ten metres behind it are level, for the hut.
    CoursePose EndPose; ///< In the finish arena, looking back up the course.
    std::vector<CourseSpan> Gates;
    std::vector<CourseSpan> Checkpoints; ///< The posts of their arches; the last is the finish.
    std::vector<SafetyNet> Nets;
    std::vector<AdvertBoard> Adverts;
    std::vector<CourseObstacle> Obstacles; ///< All the trees and rocks on the shoulders.
    std::vector<Landmark> Landmarks;
    /// The feet of the barrier around the finish arena, from the left of the finish to its right; the crowd stands
    /// outside it. Only for the eye, as nothing happens to a skier who has finished.
    std::vector<engine::Vector3> ArenaFence;
};

} // namespace vellora
