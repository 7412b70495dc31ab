#pragma once

#include "engine/physics/RigidBody.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "track/FlagPairBase.h"

namespace vellora {

class SegmentedCurve;

/// One side of a gate. Only `Panel` is required.
struct GateFlag {
    /// The cloth. The centre of its bounds is the flag's position.
    engine::Ref<engine::MeshRenderer> Panel;
    /// The whole flag, which the gate keeps kinematic where it is planted.
    engine::Ref<engine::RigidBody> Body;
    /// The part that bends, on a spring hinge at the foot, when the skier brushes past or hits it.
    engine::Ref<engine::RigidBody> UpperBody;
    /// The marker that points out the next gates. Its first renderer fades in by the alpha of its material's colour.
    engine::Ref<engine::SceneObject> Pillar;
    /// Its shadow on the ground.
    engine::Ref<engine::SceneObject> Shadow;
};

/// How a track scene shows one flag pair of the simulation.
class Gate final : public engine::Component {
public:
    /// The flags stand as they are to stand at the start of a race.
    Gate(GateFlag leftFlag, GateFlag rightFlag);

    const GateFlag& Flag(bool isLeft) const { return isLeft ? left : right; }
    engine::Vector3 LeftFlagPosition() const { return left.Panel->GetBounds().Center(); }
    engine::Vector3 RightFlagPosition() const { return right.Panel->GetBounds().Center(); }

    /// As seen by a skier who follows the spline.
    bool IsLeftFlagLeft(const SegmentedCurve& spline) const;
    void EnsureLeftFlagIsLeft(const SegmentedCurve& spline);
    /// Of the point between the flags, in metres.
    F64 CalcDistanceOnSpline(const SegmentedCurve& spline) const;
    /// The simulation's record of a gate that stands here.
    FlagPairBase CreatePhysicsInstance(const SegmentedCurve& spline) const;

    bool ShowPillars() const { return mShowPillars; }
    void SetShowPillars(bool value);

    void PlayHitSound(bool isLeft, bool isHard) { HitSound.Raise(isLeft, isHard); }
    void PlayAeroHitAnimation(bool isLeftFlag, bool isOnLeftSideOfFlag) const;
    /// Bends the flag over the way of `push`, an impulse in newton seconds at the centre of its mass, from which it
    /// swings back by itself; its foot stays where it is planted.
    void Bend(bool isLeft, engine::Vector3 push) const;
    /// Stands both flags up at rest.
    void ResetFlags() const;

    /// The impulse, in the flag's space, of a skier who passes on its left; on its right, x is mirrored.
    engine::Vector3 aeroHitForceFromLeft{0, 0, 1};
    /// For the gate's sound emitters: whether the left flag was hit, and whether hard.
    Event<bool, bool> HitSound;

private:
    struct StandingFlag : GateFlag {
        explicit StandingFlag(GateFlag parts);
        void Reset() const;

        engine::Vector3 RestPosition{0};
        engine::Quaternion RestRotation = engine::Identity;
        engine::Quaternion UpperRestRotation = engine::Identity;
    };

    void OnCreate() override;

    F64 MeanDistanceOfFlags(const SegmentedCurve& spline) const;
    void SetPillarVisibility(bool shouldPillarsBeVisible);
    engine::Task<> FadePillarsIn();
    void SetPillarAlpha(float alpha) const;

    StandingFlag left;
    StandingFlag right;
    bool mShowPillars = false;
    engine::TaskHandle fade;
};

} // namespace vellora
