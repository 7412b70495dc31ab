/*
 * Turns seconds into a phase and a phase into a bone pose, by mixing the two evenly spread samples
 * around it.
 */
#include "engine/animation/AnimationClip.h"

#include <cmath>

namespace vellora::engine {
namespace {

template <typename T, typename Mix>
T SampleEvenly(const std::vector<T>& samples, float phase, T fallback, Mix mix) {
    if (samples.size() < 2) {
        return samples.empty() ? fallback : samples.front();
    }
    const float position = Clamp01(phase) * static_cast<float>(samples.size() - 1);
    // Stopping at the last pair keeps phase 1 inside the list. With 5 samples, phase 0.6 gives
    // position 2.4: samples 2 and 3, mixed at 0.4.
    const std::size_t before = std::min(static_cast<std::size_t>(position), samples.size() - 2);
    return mix(samples[before], samples[before + 1], position - static_cast<float>(before));
}

} // namespace

BonePose BonePose::Inverse() const {
    // The conjugate undoes a rotation only while the quaternion has unit length.
    const Quaternion back = glm::conjugate(Rotation);
    return {back * -Position, back};
}

BonePose Blend(const BonePose& from, const BonePose& to, float t) {
    return {Lerp(from.Position, to.Position, t), Slerp(from.Rotation, to.Rotation, t)};
}

BonePose BoneTrack::Sample(float phase, const BonePose& rest) const {
    return {SampleEvenly(Positions, phase, rest.Position, Lerp<3>),
            SampleEvenly(Rotations, phase, rest.Rotation, Slerp)};
}

float AnimationClip::PhaseAt(float seconds) const {
    if (Duration <= 0.0f) {
        return 0.0f;
    }
    const float laps = seconds / Duration;
    // After 2.5 s a 2 s clip is at 0.25 if it loops, otherwise at 1.
    return Loops ? laps - std::floor(laps) : Clamp01(laps);
}

} // namespace vellora::engine
