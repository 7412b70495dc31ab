#pragma once

#include "engine/scene/SceneObject.h"

namespace vellora {

namespace engine {
class Ragdoll;
} // namespace engine

class Skier;
class SkierAnimation;
struct FlagHitEvent;
struct SimulationState;

enum class InterpolationEasingMode { Linear, EaseOut };

/// Eases the `SkierAnimation` on its object towards the simulation's newest state, starts its clips, and hands the body
/// to the ragdoll during a crash.
class SkierAnimationUpdater : public engine::Component {
public:
    /// Pose heights: the most upright, that of the simulation's neutral stance, and the lowest.
    float HeightMax = 0.85f;
    float HeightMiddle = 0.7f;
    float HeightMin = 0.1f;

    /// Per second; 0 or less follows at once.
    float HeightLerpSpeed = 5.0f;
    InterpolationEasingMode HeightEasing = InterpolationEasingMode::EaseOut;
    float LeanLerpSpeed = 2.0f;
    InterpolationEasingMode LeanEasing = InterpolationEasingMode::EaseOut;
    float JumpLerpSpeed = 4.0f;
    InterpolationEasingMode JumpEasing = InterpolationEasingMode::EaseOut;

    /// The state's lean knows nothing of keyboard steering, so the skier also leans into the turn that the skis make:
    /// this much for each metre per second squared towards its centre, where that is more.
    float LeanPerTurnAcceleration = 0.0f;

    bool IsGhost() const;
    bool IsRagdolling() const { return isRagdolling; }

    /// Takes the state's values without easing.
    void SetAnimationValues(const SimulationState& skierData) const;

    /// From the simulation's stance height, 0 to 1.
    float CalculatePoseHeight(float wantedHeight) const;

    static float InterpolateTo(float current, float target, float deltaSeconds, float speed,
                               InterpolationEasingMode mode);
    static float InterpolateToLinear(float current, float target, float deltaSeconds, float speed);
    static float InterpolateToEaseOut(float current, float target, float deltaSeconds, float speed);

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override { flagHits.Disconnect(); }

    void OnRigChanged(engine::SceneObject* rig);
    void OnFlagHit(const FlagHitEvent& hit) const;
    void ReactToStatus(const SimulationState& state, const SimulationState& previous) const;
    void SetRagdolling(bool crashing);
    void EaseTowards(const SimulationState& state, float seconds) const;
    float LeanTarget(const SimulationState& state) const;
    float HeightTarget(const SimulationState& state, float seconds) const;

    engine::Ref<SkierAnimation> mSkierAnimation;
    engine::Ref<Skier> mSkier;
    engine::Ref<engine::Ragdoll> mRagdollUtility;
    Connection flagHits;
    bool isRagdolling = false;
};

} // namespace vellora
