/*
 * Turns a controller's state machines into bone poses. Evaluate binds clip tracks to bone indices
 * when needed, advances and samples the layers in turn, then writes the base pose with the
 * additive offsets on top. Poses are arrays in the order of the bone list, which only grows, so an
 * index outlives a change of controller. Layers hold plain pointers into the controller, so
 * replacing it must be followed by RestartLayers, which also empties the bindings and thereby
 * makes the next Evaluate bind again.
 */
#include "engine/animation/Animator.h"

namespace vellora::engine {
namespace {

/// For changes that no transition describes: another controller, or a clip that is replaced while it plays.
constexpr float ExchangeFadeSeconds = 0.35f;

const AnimatorState& FindState(const AnimatorLayer& layer, const std::string& name) {
    for (const AnimatorState& state : layer.States) {
        if (state.Name == name) {
            return state;
        }
    }
    throw std::invalid_argument("A transition leads to the unknown state " + name + ".");
}

} // namespace

// The fade starts from the pose last shown, not from the old state's motion, so one that
// interrupts another goes on without a jump.
void Animator::LayerPlayer::StartFade(float seconds) {
    FadeFrom = Shown;
    FadeSeconds = FadeLeft = seconds;
}

void Animator::SetController(SharedController value) {
    controller = std::move(value);
    overrides = nullptr;
    RestartLayers();
}

void Animator::SetOverrideController(std::shared_ptr<AnimatorOverrideController> value) {
    controller = value ? value->Base() : nullptr;
    overrides = std::move(value);
    RestartLayers();
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const auto found = parameters.find(name); found != parameters.end()) {
        found->second = value;
    } else {
        parameters.emplace(name, value);
    }
}

void Animator::SetTrigger(std::string_view name) {
    if (!GetBool(name)) {
        triggers.emplace_back(name);
    }
}

float Animator::GetFloat(std::string_view name) const {
    const auto found = parameters.find(name);
    return found == parameters.end() ? 0.0f : found->second;
}

bool Animator::GetBool(std::string_view name) const {
    return GetFloat(name) != 0.0f || std::find(triggers.begin(), triggers.end(), name) != triggers.end();
}

void Animator::Rebind() {
    parameters.clear();
    triggers.clear();
    // With no layers left, RestartLayers finds no pose to carry over, which turns its fade into a
    // cut.
    layers.clear();
    RestartLayers();
}

std::string_view Animator::StateName() const {
    return layers.empty() ? std::string_view() : layers.front().State->Name;
}

void Animator::RestartLayers() {
    // Only the base layer's pose is carried over. Additive layers start anew and without a fade.
    Pose shown = layers.empty() ? Pose() : std::move(layers.front().Shown);
    layers.clear();
    bindings.clear();
    if (!controller) {
        return;
    }
    layers.push_back({.Layer = &controller->Base, .State = &controller->Base.States.at(0), .Shown = std::move(shown)});
    layers.front().StartFade(ExchangeFadeSeconds);
    for (const AnimatorLayer& layer : controller->Additive) {
        layers.push_back({.Layer = &layer, .State = &layer.States.at(0)});
    }
}

void Animator::BindClips() {
    bindings.clear();
    boundRevision = overrides ? overrides->Revision() : 0;
    for (const SharedClip& original : controller->Clips()) {
        const SharedClip& clip = Resolve(original);
        std::vector<int> indices;
        for (const BoneTrack& track : clip->Tracks) {
            indices.push_back(BindBone(track.Bone));
        }
        bindings[clip] = std::move(indices);
    }
}

int Animator::BindBone(const std::string& name) {
    SceneObject* bone = Object().Find(name);
    if (!bone) {
        return -1;
    }
    const auto index = std::find(bones.begin(), bones.end(), Ref(*bone)) - bones.begin();
    if (index == std::ssize(bones)) {
        bones.emplace_back(bone);
        // The rest pose is read once, when the bone is first met. Reading it at a later binding
        // would take an animated pose for the rest.
        rest.push_back({bone->GetTransform().LocalPosition(), bone->GetTransform().LocalRotation()});
    }
    return static_cast<int>(index);
}

const SharedClip& Animator::Resolve(const SharedClip& clip) const {
    return overrides ? overrides->Resolve(clip) : clip;
}

void Animator::Evaluate(float seconds) {
    if (controller) {
        if (bindings.empty() || (overrides && overrides->Revision() != boundRevision)) {
            BindClips();
            // After a restart nothing new has been shown yet, so this only begins the same fade
            // again. After a changed revision it softens the swap of clips.
            layers.front().StartFade(ExchangeFadeSeconds);
        }
        for (LayerPlayer& player : layers) {
            Advance(player, seconds);
            Play(player, &player != &layers.front());
        }
        WriteBones();
    }
    // Cleared only after the last layer has advanced, so one trigger can move several layers in
    // the same pose.
    triggers.clear();
}

void Animator::Advance(LayerPlayer& player, float seconds) const {
    player.Time += seconds;
    player.FadeLeft = std::max(player.FadeLeft - seconds, 0.0f);
    // The first transition that applies wins, so their order is their priority, and a layer takes
    // at most one per call. The new state starts at 0 whatever time the old one had run over.
    for (const AnimatorTransition& transition : player.Layer->Transitions) {
        if (Applies(transition, player)) {
            player.State = &FindState(*player.Layer, transition.To);
            player.Time = 0.0f;
            player.StartFade(transition.FadeSeconds);
            return;
        }
    }
}

bool Animator::Applies(const AnimatorTransition& transition, const LayerPlayer& player) const {
    // An empty From matches whatever state is playing, even the one the transition leads to.
    if (!transition.From.empty() && transition.From != player.State->Name) {
        return false;
    }
    const SharedClip& clip = Resolve(player.State->Plays.Clip);
    // Time is not wrapped for looping clips, so this holds back only during the first lap.
    if (transition.AtEnd && clip && player.Time < clip->Duration) {
        return false;
    }
    const auto holds = [this](const AnimatorCondition& test) { return GetBool(test.Parameter) == test.Expected; };
    return std::all_of(transition.Conditions.begin(), transition.Conditions.end(), holds);
}

void Animator::Play(LayerPlayer& player, bool additive) {
    const auto sample = [&](float time, Pose& pose) {
        float total = 0.0f;
        pose = rest;
        Accumulate(player.State->Plays, time, 1.0f, total, pose);
    };
    sample(player.Time, player.Shown);
    if (additive) {
        // An additive layer counts as its change since time 0 of the same state, sampled with the
        // same parameters.
        sample(0.0f, referencePose);
        for (std::size_t bone = 0; bone < bones.size(); ++bone) {
            player.Shown[bone].Position -= referencePose[bone].Position;
            player.Shown[bone].Rotation = glm::conjugate(referencePose[bone].Rotation) * player.Shown[bone].Rotation;
        }
    }
    // FadeFrom of an additive layer already holds offsets, so the fade must come after the
    // subtraction. A fade of 0 seconds leaves FadeLeft at 0 and never reaches the division.
    if (player.FadeLeft > 0.0f) {
        const float old = SmoothStep(player.FadeLeft / player.FadeSeconds);
        // FadeFrom can be shorter than Shown, when empty or taken before more bones were bound.
        // Bones beyond it take the new pose at once.
        for (std::size_t bone = 0; bone < player.FadeFrom.size(); ++bone) {
            player.Shown[bone] = Blend(player.Shown[bone], player.FadeFrom[bone], old);
        }
    }
}

/// Keeps `pose` the weighted mean of the clips met so far, whose weights sum to `total`.
void Animator::Accumulate(const AnimatorMotion& motion, float time, float weight, float& total, Pose& pose) {
    // Skipping these also keeps the total below from being 0 in the division.
    if (weight <= 0.0f) {
        return;
    }
    if (motion.Clip) {
        SampleClip(Resolve(motion.Clip), time, clipPose);
        total += weight;
        for (std::size_t bone = 0; bone < pose.size(); ++bone) {
            // With weights 0.75 and 0.25, the first clip gets 0.75 / 0.75 = 1 and replaces the
            // rest pose; the second gets 0.25 / 1.
            pose[bone] = Blend(pose[bone], clipPose[bone], weight / total);
        }
    } else if (!motion.Branches.empty()) {
        const float value = GetFloat(motion.Parameter);
        const auto reaches = [value](const AnimatorMotion::Branch& branch) { return branch.Threshold >= value; };
        // Thresholds must ascend. For 0, 2 and 6 a value of 3 lies between 2 and 6 with a share of
        // 0.25. The search stops before the last branch, so a value beyond them all still finds an
        // upper one.
        const auto upper = std::find_if(motion.Branches.begin(), motion.Branches.end() - 1, reaches);
        const auto lower = upper == motion.Branches.begin() ? upper : upper - 1;
        const float share = InverseLerp(lower->Threshold, upper->Threshold, value);
        Accumulate(lower->Plays, time, weight * (1.0f - share), total, pose);
        Accumulate(upper->Plays, time, weight * share, total, pose);
    }
}

void Animator::SampleClip(const SharedClip& clip, float time, Pose& pose) const {
    // Bones that the clip has no track for stay at rest. The clip must have been bound, or the
    // lookup below throws.
    pose = rest;
    const float phase = clip->PhaseAt(time);
    const std::vector<int>& indices = bindings.at(clip);
    for (std::size_t track = 0; track < indices.size(); ++track) {
        if (const int bone = indices[track]; bone >= 0) {
            pose[bone] = clip->Tracks[track].Sample(phase, rest[bone]);
        }
    }
}

void Animator::WriteBones() {
    for (std::size_t bone = 0; bone < bones.size(); ++bone) {
        BonePose pose = layers.front().Shown[bone];
        for (auto layer = layers.begin() + 1; layer != layers.end(); ++layer) {
            pose.Position += layer->Shown[bone].Position;
            // The offset goes on the right because Play took the reference rotation off the left.
            // Swapping either side alone would turn the bone about the wrong axes.
            pose.Rotation *= layer->Shown[bone].Rotation;
        }
        // A bone that is gone keeps its slot, so the indices of the others still hold.
        if (bones[bone]) {
            bones[bone]->GetTransform().SetLocalPose(pose.Position, pose.Rotation);
        }
    }
}

} // namespace vellora::engine
