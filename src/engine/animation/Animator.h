#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/animation/PoseOrder.h"
#include "engine/scene/SceneObject.h"

#include <map>

namespace vellora::engine {

/// Poses the bones below its object by a controller's state machines, once a frame.
class Animator : public Component {
public:
    /// Either form starts the state machines afresh and fades over from the pose shown. Null stops the animation.
    void SetController(SharedController value);
    void SetOverrideController(std::shared_ptr<AnimatorOverrideController> value);

    /// With an override controller, its base.
    const SharedController& Controller() const { return controller; }
    /// Null when the controller plays as it is.
    const std::shared_ptr<AnimatorOverrideController>& OverrideController() const { return overrides; }

    void SetFloat(std::string_view name, float value);
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
    /// Counts for the next pose only: a trigger that no transition wants then is not kept for later.
    void SetTrigger(std::string_view name);
    /// 0 for a parameter that was never set.
    float GetFloat(std::string_view name) const;
    bool GetBool(std::string_view name) const;

    /// Cuts to the first state of every layer and forgets the parameters.
    void Rebind();

    /// The base layer's state; empty without a controller.
    std::string_view StateName() const;
    /// Seconds since that state was entered.
    float StateTime() const { return layers.empty() ? 0.0f : layers.front().Time; }

    /// Advances and poses the bones, as every frame does.
    void Evaluate(float seconds);

private:
    using Pose = std::vector<BonePose>;

    struct LayerPlayer {
        const AnimatorLayer* Layer = nullptr;
        const AnimatorState* State = nullptr;
        float Time = 0.0f;
        /// What the layer gave last, and what it gave when the running fade began.
        Pose Shown;
        Pose FadeFrom;
        float FadeLeft = 0.0f;
        float FadeSeconds = 0.0f;

        void StartFade(float seconds);
    };

    void OnAfterFrame() override { Evaluate(GetTime().Delta); }
    int ExecutionOrder() const override { return PoseOrder::Clips; }

    void RestartLayers();
    void BindClips();
    int BindBone(const std::string& name);
    const SharedClip& Resolve(const SharedClip& clip) const;

    void Advance(LayerPlayer& player, float seconds) const;
    bool Applies(const AnimatorTransition& transition, const LayerPlayer& player) const;
    void Play(LayerPlayer& player, bool additive);
    void Accumulate(const AnimatorMotion& motion, float time, float weight, float& total, Pose& pose);
    void SampleClip(const SharedClip& clip, float time, Pose& pose) const;
    void WriteBones();

    SharedController controller;
    std::shared_ptr<AnimatorOverrideController> overrides;
    int boundRevision = 0;

    std::map<std::string, float, std::less<>> parameters;
    std::vector<std::string> triggers;
    std::vector<LayerPlayer> layers;

    std::vector<Ref<SceneObject>> bones;
    Pose rest;
    /// For each track of a clip the index of its bone, or -1 where the rig has none.
    std::map<SharedClip, std::vector<int>> bindings;
    Pose clipPose;
    Pose referencePose;
};

} // namespace vellora::engine
