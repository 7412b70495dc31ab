/*
 * Turns keyed poses into seven smooth curves, one for each component of position and rotation, and
 * plays them on an object. `Play` and `OnFrame` set the time, and `Apply` samples the curves there
 * and writes the local pose.
 */
#include "engine/animation/TransformClip.h"

#include "engine/scene/Transform.h"

namespace vellora::engine {

TransformClip::TransformClip(const std::vector<Key>& keys) {
    std::array<std::vector<Curve::Point>, 3> positions;
    std::array<std::vector<Curve::Point>, 4> rotations;
    // `at` throws when there are no keys.
    Quaternion previous = keys.at(0).Rotation;
    for (const Key& key : keys) {
        // A quaternion and its negative are one rotation: take the one that turns the short way.
        previous = glm::dot(previous, key.Rotation) < 0.0f ? -key.Rotation : key.Rotation;
        for (int i = 0; i < 3; ++i) {
            positions[i].emplace_back(key.Time, key.Position[i]);
        }
        for (int i = 0; i < 4; ++i) {
            rotations[i].emplace_back(key.Time, previous[i]);
        }
    }
    std::transform(positions.begin(), positions.end(), position.begin(), Curve::Smooth);
    std::transform(rotations.begin(), rotations.end(), rotation.begin(), Curve::Smooth);
}

Vector3 TransformClip::PositionAt(float time) const {
    return {position[0].Evaluate(time), position[1].Evaluate(time), position[2].Evaluate(time)};
}

Quaternion TransformClip::RotationAt(float time) const {
    Quaternion blend = Identity;
    for (int i = 0; i < 4; ++i) {
        blend[i] = rotation[i].Evaluate(time);
    }
    // The four curves are blended separately and don't keep the length at one, which a rotation
    // needs.
    return glm::normalize(blend);
}

void TransformClipPlayer::Play() {
    time = 0.0f;
    playing = true;
    Apply();
}

void TransformClipPlayer::OnFrame() {
    if (!playing) {
        return;
    }
    time += GetTime().Delta;
    if (wrap == Wrap::Loop && clip.Duration() > 0.0f) {
        // The overshoot is carried over: 2.1 s in a clip of 2 s goes on at 0.1 s, so a loop
        // doesn't drift.
        time = std::fmod(time, clip.Duration());
    }
    // A clip played once ends exactly in its last pose, since the curves are constant past the
    // last key. A loop of no length ends here too.
    playing = time < clip.Duration();
    Apply();
}

void TransformClipPlayer::Apply() const {
    GetTransform().SetLocalPose(clip.PositionAt(time), clip.RotationAt(time));
}

} // namespace vellora::engine
