#pragma once

#include "engine/animation/AnimationClip.h"

namespace vellora::engine {

/// What a state plays: a clip, or a blend of further motions along a parameter. With neither it leaves the pose alone.
struct AnimatorMotion {
    struct Branch;

    SharedClip Clip;
    std::string Parameter;
    /// In rising order. The two around the parameter's value are blended; beyond the ends the nearest plays alone.
    std::vector<Branch> Branches;
};

struct AnimatorMotion::Branch {
    float Threshold = 0.0f;
    AnimatorMotion Plays;
};

struct AnimatorState {
    std::string Name;
    AnimatorMotion Plays;
};

/// Holds while a bool or a trigger has the expected value.
struct AnimatorCondition {
    std::string Parameter;
    bool Expected = true;
};

struct AnimatorTransition {
    /// Empty for any state, `To` included, which then starts again.
    std::string From;
    std::string To;
    std::vector<AnimatorCondition> Conditions;
    /// Also waits until the state's clip has been played through.
    bool AtEnd = false;
    float FadeSeconds = 0.2f;
};

/// A state machine. It begins in its first state and takes the first transition that applies, at most one a frame.
struct AnimatorLayer {
    std::vector<AnimatorState> States;
    std::vector<AnimatorTransition> Transitions;
};

struct AnimatorController {
    AnimatorLayer Base;
    /// Each adds to the pose how far its clip has moved away from its own first frame.
    std::vector<AnimatorLayer> Additive;

    /// Every clip once, in the order of the states.
    std::vector<SharedClip> Clips() const;
};

using SharedController = std::shared_ptr<const AnimatorController>;

/// A replacement of null, or of the original itself, replaces nothing.
struct ClipOverride {
    SharedClip Original;
    SharedClip Replacement;
};

/// Plays a controller with some of its clips replaced.
class AnimatorOverrideController {
public:
    explicit AnimatorOverrideController(SharedController baseController);

    const SharedController& Base() const { return base; }

    /// One pair for each clip of the base controller.
    const std::vector<ClipOverride>& Overrides() const { return overrides; }

    /// Pairs whose original is no clip of the base controller are ignored.
    void ApplyOverrides(const std::vector<ClipOverride>& pairs);

    /// The clip that plays in place of `original`.
    const SharedClip& Resolve(const SharedClip& original) const;

    /// Rises whenever a clip that plays was exchanged.
    int Revision() const { return revision; }

private:
    SharedController base;
    std::vector<ClipOverride> overrides;
    int revision = 0;
};

} // namespace vellora::engine
