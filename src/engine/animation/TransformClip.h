#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

#include <array>

namespace vellora::engine {

/// A keyframed movement of one transform that passes smoothly through its keys and eases in and out at the ends.
class TransformClip {
public:
    struct Key {
        /// Seconds.
        float Time = 0.0f;
        Vector3 Position{0.0f};
        Quaternion Rotation = Identity;
    };

    /// Takes at least one key, in rising order of time.
    explicit TransformClip(const std::vector<Key>& keys);

    float Duration() const { return position[0].EndTime(); }
    Vector3 PositionAt(float time) const;
    Quaternion RotationAt(float time) const;

private:
    std::array<Curve, 3> position;
    std::array<Curve, 4> rotation;
};

/// Plays a clip on its object's local position and rotation, in game time.
class TransformClipPlayer : public Component {
public:
    enum class Wrap { Once, Loop };

    explicit TransformClipPlayer(TransformClip movement, Wrap wrapMode = Wrap::Once)
        : clip(std::move(movement)), wrap(wrapMode) {}

    const TransformClip& Clip() const { return clip; }
    bool IsPlaying() const { return playing; }

    /// Starts from the first key, whose pose the object takes at once.
    void Play();
    /// Leaves the object where it is.
    void Stop() { playing = false; }

private:
    void OnFrame() override;
    void Apply() const;

    TransformClip clip;
    Wrap wrap;
    float time = 0.0f;
    bool playing = false;
};

} // namespace vellora::engine
