/*
 * Collects the distinct clips that a controller's layers can play, and keeps a table of
 * replacements for them. The constructor fills the table from `Clips`, one row per clip; after
 * that `ApplyOverrides` changes only the replacements, and `Resolve` looks a clip up by its
 * pointer.
 */
#include "engine/animation/AnimatorController.h"

namespace vellora::engine {
namespace {

void CollectClips(const AnimatorMotion& motion, std::vector<SharedClip>& clips) {
    // The search keeps the order of first sight: motions that play A, B and A again give A, B.
    if (motion.Clip && std::find(clips.begin(), clips.end(), motion.Clip) == clips.end()) {
        clips.push_back(motion.Clip);
    }
    for (const AnimatorMotion::Branch& branch : motion.Branches) {
        CollectClips(branch.Plays, clips);
    }
}

void CollectClips(const AnimatorLayer& layer, std::vector<SharedClip>& clips) {
    for (const AnimatorState& state : layer.States) {
        CollectClips(state.Plays, clips);
    }
}

} // namespace

std::vector<SharedClip> AnimatorController::Clips() const {
    std::vector<SharedClip> clips;
    CollectClips(Base, clips);
    for (const AnimatorLayer& layer : Additive) {
        CollectClips(layer, clips);
    }
    return clips;
}

AnimatorOverrideController::AnimatorOverrideController(SharedController baseController)
    : base(std::move(baseController)) {
    for (SharedClip& clip : base->Clips()) {
        overrides.push_back({std::move(clip), nullptr});
    }
}

void AnimatorOverrideController::ApplyOverrides(const std::vector<ClipOverride>& pairs) {
    for (const ClipOverride& pair : pairs) {
        // Null stands for both ways of replacing nothing, so going from one to the other leaves
        // the revision alone.
        const SharedClip replacement = pair.Replacement == pair.Original ? nullptr : pair.Replacement;
        for (ClipOverride& own : overrides) {
            if (own.Original == pair.Original && own.Replacement != replacement) {
                own.Replacement = replacement;
                ++revision;
            }
        }
    }
}

const SharedClip& AnimatorOverrideController::Resolve(const SharedClip& original) const {
    for (const ClipOverride& pair : overrides) {
        if (pair.Original == original && pair.Replacement) {
            return pair.Replacement;
        }
    }
    // This hands back the argument itself, so the result must not outlive what the caller passed
    // in.
    return original;
}

} // namespace vellora::engine
