/*
 * Follows the simulation's state each frame and turns it into pose values, animator triggers and
 * the switch between animation and ragdoll. A frame first reacts to a change of status, then
 * settles who moves the body, and eases lean, height and jump only while the skier isn't crashing.
 * The eased values are kept in the `SkierAnimation`, which is both the start of the next step and
 * the place that the animator is fed from.
 */
#include "presentation/skier/SkierAnimationUpdater.h"

#include "engine/animation/Ragdoll.h"
#include "framework/tracks/DMathUtil.h"
#include "presentation/skier/Skier.h"
#include "presentation/skier/SkierAnimation.h"
#include "progression/customization/assembly/SkierAssembler.h"
#include "race/SimulationManager.h"

#include <cmath>

namespace vellora {
namespace {

/// A skier who will land on a slope within this many seconds stretches to meet it.
constexpr float LandingLeadTime = 1.2f;

} // namespace

void SkierAnimationUpdater::OnEnable() {
    mSkierAnimation = Object().Get<SkierAnimation>();
    mSkier = Object().GetInParents<Skier>();
    auto* assembler = Object().GetInChildren<SkierAssembler>();
    if (assembler) {
        WhileEnabled(assembler->CurrentRigChanged.Subscribe(*this, &SkierAnimationUpdater::OnRigChanged));
    }
    OnRigChanged(assembler ? assembler->CurrentRig() : &Object());
}

void SkierAnimationUpdater::OnRigChanged(engine::SceneObject* rig) {
    mRagdollUtility = rig ? rig->GetInChildren<engine::Ragdoll>() : nullptr;
}

bool SkierAnimationUpdater::IsGhost() const {
    return mSkier && mSkier->IsGhost();
}

void SkierAnimationUpdater::OnFrame() {
    const SimulationManager* host = SimulationManager::Instance();
    if (!mSkier || !host) {
        return;
    }
    // Connected here and not in `OnEnable`, because the simulation may not exist yet at that
    // point. `OnDisable` disconnects, so the first frame after enabling connects again.
    if (!flagHits.IsConnected()) {
        flagHits = host->GetEventDelegates(IsGhost()).OnFlagHit.Subscribe(*this, &SkierAnimationUpdater::OnFlagHit);
    }
    const SimulationState state = mSkier->CurrentState();
    // Comes before the ragdoll switch, so that after a crash the pose is already reset when the
    // animation is enabled again. The easing further down then starts from that neutral pose in
    // the same frame.
    ReactToStatus(state, host->GetPreviousSkierData(IsGhost()));
    SetRagdolling(state.SkierStatus == SkierStatus::CRASHING);
    if (!isRagdolling) {
        EaseTowards(state, GetTime().Delta);
    }
}

void SkierAnimationUpdater::OnFlagHit(const FlagHitEvent& hit) const {
    // Hits of any other type play nothing.
    if (hit.FlagHitType == FlagHitType::Soft || hit.FlagHitType == FlagHitType::Hard) {
        mSkierAnimation->TriggerFlagHit(hit.IsOnLeftSideOfFlag, hit.FlagHitType == FlagHitType::Hard);
    }
}

void SkierAnimationUpdater::ReactToStatus(const SimulationState& state, const SimulationState& previous) const {
    // Triggers belong to the change of status, not to the status itself: while both states agree,
    // nothing is fired.
    if (state.SkierStatus == previous.SkierStatus) {
        return;
    }
    switch (state.SkierStatus) {
        case SkierStatus::FINISHEDCRASH: mSkierAnimation->ResetAnimation(); break;
        case SkierStatus::RACING: mSkierAnimation->TriggerStartState(SkierAnimation::StartMode::Instant); break;
        case SkierStatus::STARTANIMATION: mSkierAnimation->TriggerStartState(SkierAnimation::StartMode::Default); break;
        default: break;
    }
}

void SkierAnimationUpdater::SetRagdolling(bool crashing) {
    // `exchange` stores the new value and returns the old one, so the rest runs only when a crash
    // begins or ends.
    if (std::exchange(isRagdolling, crashing) == crashing) {
        return;
    }
    // Happens even for a rig without a ragdoll, whose pose then rests during the crash.
    mSkierAnimation->SetEnabled(!crashing);
    if (mRagdollUtility && crashing) {
        mRagdollUtility->EnableRagdoll();
    } else if (mRagdollUtility) {
        mRagdollUtility->DisableRagdoll();
    }
}

void SkierAnimationUpdater::EaseTowards(const SimulationState& state, float seconds) const {
    SkierAnimation& pose = *mSkierAnimation;
    pose.Lean =
        std::clamp(InterpolateTo(pose.Lean, LeanTarget(state), seconds, LeanLerpSpeed, LeanEasing), -1.0f, 1.0f);
    pose.Height =
        std::clamp(InterpolateTo(pose.Height, HeightTarget(state, seconds), seconds, HeightLerpSpeed, HeightEasing),
                   HeightMin, HeightMax);
    pose.Jump = InterpolateTo(pose.Jump, state.IsFlying ? 1.0f : 0.0f, seconds, JumpLerpSpeed, JumpEasing);
}

float SkierAnimationUpdater::LeanTarget(const SimulationState& state) const {
    // The part of the rotation that turns about the ground's normal; pitching and rolling drop
    // out.
    const float turnRate =
        glm::dot(DMathUtil::GetVector3(state.RotationalVelocity), DMathUtil::GetVector3(state.GroundNormal));
    // Turn rate times speed is the acceleration towards the centre of the turn. At 0.7 radians per
    // second and 10 metres per second that is 7, which a factor of 1/14 makes a lean of 0.5. With
    // the default factor of 0 the state's lean is always the one used.
    const float intoTurn = turnRate * glm::length(DMathUtil::GetVector3(state.Velocity)) * LeanPerTurnAcceleration;
    return std::abs(intoTurn) > std::abs(state.Lean.Float()) ? std::clamp(intoTurn, -1.0f, 1.0f) : state.Lean.Float();
}

float SkierAnimationUpdater::HeightTarget(const SimulationState& state, float seconds) const {
    // Shortly before landing on a slope the target no longer comes from the state but sits a
    // little above the current pose. At a height of 0.4 and a frame of 0.02 seconds it is 0.4 +
    // 3.2 * 0.02 = 0.464; from 0.5 upwards the smaller factor applies. `EaseTowards` keeps the
    // outcome at or below `HeightMax`.
    if (state.IsFlying && state.LandingPointFound && state.LandingTime.Float() < LandingLeadTime &&
        !state.LandingFlat) {
        const float height = mSkierAnimation->Height;
        return height + (height < 0.5f ? 3.2f : 0.8f) * seconds;
    }
    return CalculatePoseHeight(state.Height.Float());
}

// Nothing is clamped here, unlike in `EaseTowards`, and the animator sees the values at the next
// `UpdatePoses`.
void SkierAnimationUpdater::SetAnimationValues(const SimulationState& skierData) const {
    mSkierAnimation->Lean = skierData.Lean.Float();
    mSkierAnimation->Jump = skierData.IsFlying ? 1.0f : 0.0f;
    mSkierAnimation->Height = CalculatePoseHeight(skierData.Height.Float());
}

float SkierAnimationUpdater::CalculatePoseHeight(float wantedHeight) const {
    // Moves the neutral stance of 0.5 to 0, so the sign tells crouching from stretching. With the
    // default heights 0.25 gives t = -0.5 and 0.75 * 0.7 = 0.525, 0.5 gives 0.7, and 0.75 gives
    // the midpoint 0.775. Both branches meet at `HeightMiddle`. A stance of 0 gives 0, which
    // `EaseTowards` raises to `HeightMin`.
    const float t = 2.0f * (wantedHeight - 0.5f);
    return t < 0.0f ? (1.0f - t * t) * HeightMiddle : t * HeightMax + (1.0f - t) * HeightMiddle;
}

float SkierAnimationUpdater::InterpolateTo(float current, float target, float deltaSeconds, float speed,
                                           InterpolationEasingMode mode) {
    switch (mode) {
        case InterpolationEasingMode::Linear: return InterpolateToLinear(current, target, deltaSeconds, speed);
        case InterpolationEasingMode::EaseOut: return InterpolateToEaseOut(current, target, deltaSeconds, speed);
    }
    throw std::invalid_argument("The easing mode is not supported.");
}

// The speed is a distance per second, whatever the gap.
float SkierAnimationUpdater::InterpolateToLinear(float current, float target, float deltaSeconds, float speed) {
    return speed <= 0.0f ? target : engine::MoveTowards(current, target, deltaSeconds * speed);
}

float SkierAnimationUpdater::InterpolateToEaseOut(float current, float target, float deltaSeconds, float speed) {
    // Each step covers a share of the remaining gap: from 0.4 towards 0.7 at speed 5 and 0.02
    // seconds it is a tenth, giving 0.43. Such steps shrink with the gap, so the last tiny bit is
    // jumped.
    const bool arrives = speed <= 0.0f || std::abs(target - current) < 0.00001f;
    return arrives ? target : engine::Lerp(current, target, deltaSeconds * speed);
}

} // namespace vellora
