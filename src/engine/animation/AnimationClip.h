#pragma once

#include "engine/scene/Math.h"

#include <memory>
#include <string>
#include <vector>

namespace vellora::engine {

/// A position and a rotation: a bone's relative to its parent, unless said otherwise.
struct BonePose {
    Vector3 Position{0.0f};
    Quaternion Rotation = Identity;

    Vector3 operator*(Vector3 point) const { return Position + Rotation * point; }
    BonePose operator*(const BonePose& child) const { return {*this * child.Position, Rotation * child.Rotation}; }
    BonePose Inverse() const;
};

BonePose Blend(const BonePose& from, const BonePose& to, float t);

/// One bone's motion as samples spread evenly from the clip's start to its end. An empty list animates nothing.
struct BoneTrack {
    std::string Bone;
    std::vector<Vector3> Positions;
    std::vector<Quaternion> Rotations;

    /// The pose at `phase`, 0 to 1. What the track does not animate is taken from `rest`.
    BonePose Sample(float phase, const BonePose& rest) const;
};

/// A motion of a skeleton. Bones are found by name, so one clip plays on any rig that has them.
struct AnimationClip {
    std::string Name;
    /// Seconds; 0 for a single pose.
    float Duration = 0.0f;
    bool Loops = false;
    std::vector<BoneTrack> Tracks;

    /// How far through the clip it is after that many seconds, 0 to 1.
    float PhaseAt(float seconds) const;
};

using SharedClip = std::shared_ptr<const AnimationClip>;

} // namespace vellora::engine
