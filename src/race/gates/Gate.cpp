/*
 * Shows one flag pair in the scene: its rest pose, its bending and its pillars. Each side
 * remembers at construction how it stands, and `ResetFlags` brings it back to that pose. Positions
 * come from the bounds of the panels, so the methods that measure against the spline expect
 * standing flags. Pillars are switched through `SetShowPillars`, which starts or stops one fade
 * task for both sides.
 */
#include "race/gates/Gate.h"

#include "engine/tasks/Waits.h"
#include "framework/tracks/DMathUtil.h"
#include "track/SegmentedCurve.h"

namespace vellora {
namespace {

using DMathUtil::GetDVector3;

constexpr double PillarInSeconds = 2;
constexpr engine::PropertyId BaseColor{"_Color"};

} // namespace

// Takes the current pose as the rest pose, so a flag must stand upright when its gate is built. Of
// the upper part only the rotation is kept, as it turns on a hinge.
Gate::StandingFlag::StandingFlag(GateFlag parts) : GateFlag(std::move(parts)) {
    if (Body) {
        RestPosition = Body->GetTransform().LocalPosition();
        RestRotation = Body->GetTransform().LocalRotation();
    }
    if (UpperBody) {
        UpperRestRotation = UpperBody->GetTransform().LocalRotation();
    }
}

void Gate::StandingFlag::Reset() const {
    if (Body) {
        Body->IsKinematic = true;
        Body->UseGravity = false;
        Body->Velocity = Body->AngularVelocity = engine::Vector3(0);
        Body->GetTransform().SetLocalPose(RestPosition, RestRotation);
    }
    if (UpperBody) {
        UpperBody->AngularVelocity = engine::Vector3(0);
        UpperBody->GetTransform().SetLocalRotation(UpperRestRotation);
    }
    Panel->Object().SetActive(true);
    if (Shadow) {
        Shadow->SetActive(true);
    }
}

Gate::Gate(GateFlag leftFlag, GateFlag rightFlag) : left(std::move(leftFlag)), right(std::move(rightFlag)) {}

void Gate::OnCreate() {
    ResetFlags();
    // Called directly because `SetShowPillars` does nothing for an unchanged value, and a pillar
    // may be active in the scene while `mShowPillars` is still false.
    SetPillarVisibility(mShowPillars);
}

// Averages the distances of the two flags, 100 and 104 giving 102, whereas `CalcDistanceOnSpline`
// measures the point between them; on a bend the two can differ.
F64 Gate::MeanDistanceOfFlags(const SegmentedCurve& spline) const {
    return (spline.GetLengthFromPosition(GetDVector3(LeftFlagPosition()), false) +
            spline.GetLengthFromPosition(GetDVector3(RightFlagPosition()), false)) *
           DMath::HALF;
}

bool Gate::IsLeftFlagLeft(const SegmentedCurve& spline) const {
    const F64 time = MeanDistanceOfFlags(spline) / spline.GetLength();
    const DVector3 tangent = spline.GetTangent(time);
    const DVector3 offset = GetDVector3(LeftFlagPosition()) - spline.GetPositionFromTime(time);
    // The sign of a cross product on the ground plane; height is ignored. For a tangent of (0, 0,
    // 1) and an offset of (-2, 0, 0) it is -2, so the flag is on the left. A flag exactly on the
    // spline gives 0 and counts as not left.
    return offset.X * tangent.Z - offset.Z * tangent.X < 0;
}

void Gate::EnsureLeftFlagIsLeft(const SegmentedCurve& spline) {
    if (!IsLeftFlagLeft(spline)) {
        // Swaps the sides whole, with rest poses, pillars and shadows, so that `isLeft` in later
        // calls means the skier's left.
        std::swap(left, right);
    }
}

F64 Gate::CalcDistanceOnSpline(const SegmentedCurve& spline) const {
    const DVector3 middle = (GetDVector3(LeftFlagPosition()) + GetDVector3(RightFlagPosition())) * DMath::HALF;
    return spline.GetLengthFromPosition(middle, false);
}

FlagPairBase Gate::CreatePhysicsInstance(const SegmentedCurve& spline) const {
    auto pair = FlagPairBase::CreateInstance(MeanDistanceOfFlags(spline), GetDVector3(LeftFlagPosition()),
                                             GetDVector3(RightFlagPosition()));
    // Swaps only the record and leaves the gate alone, so the result is right whether or not
    // `EnsureLeftFlagIsLeft` has run.
    if (!IsLeftFlagLeft(spline)) {
        std::swap(pair.Left, pair.Right);
    }
    return pair;
}

void Gate::PlayAeroHitAnimation(bool isLeftFlag, bool isOnLeftSideOfFlag) const {
    if (engine::RigidBody* upper = Flag(isLeftFlag).UpperBody.Get()) {
        const engine::Vector3 mirror(isOnLeftSideOfFlag ? 1 : -1, 1, 1);
        upper->AddRelativeForce(aeroHitForceFromLeft * mirror, engine::ForceMode::Impulse);
    }
}

void Gate::Bend(bool isLeft, engine::Vector3 push) const {
    if (engine::RigidBody* upper = Flag(isLeft).UpperBody.Get()) {
        upper->AddForce(push, engine::ForceMode::Impulse);
    }
}

void Gate::ResetFlags() const {
    left.Reset();
    right.Reset();
}

void Gate::SetShowPillars(bool value) {
    // Without this test, repeated calls with true would restart the fade each time and the pillars
    // would never become opaque.
    if (std::exchange(mShowPillars, value) != value) {
        SetPillarVisibility(value);
    }
}

void Gate::SetPillarVisibility(bool shouldPillarsBeVisible) {
    for (const StandingFlag* flag : {&left, &right}) {
        if (flag->Pillar) {
            flag->Pillar->SetActive(shouldPillarsBeVisible);
        }
    }
    // Cancelled before a new one starts, so that two fades never write the alpha in turn; hiding
    // the pillars ends the fade as well.
    fade.Cancel();
    if (shouldPillarsBeVisible) {
        fade = WhileAlive(FadePillarsIn());
    }
}

engine::Task<> Gate::FadePillarsIn() {
    const double start = GetTime().Now;
    while (GetTime().Now < start + PillarInSeconds) {
        SetPillarAlpha(static_cast<float>((GetTime().Now - start) / PillarInSeconds));
        co_await engine::NextFrame();
    }
    // The loop ends before it reaches full alpha: half a second in it sets 0.25, and its last
    // frame is still below 1.
    SetPillarAlpha(1);
}

void Gate::SetPillarAlpha(float alpha) const {
    for (const StandingFlag* flag : {&left, &right}) {
        auto* renderer = flag->Pillar ? flag->Pillar->GetInChildren<engine::MeshRenderer>() : nullptr;
        if (renderer && renderer->GetMaterial()) {
            // Reads the colour from the material but writes it to the renderer's own properties.
            // The given alpha replaces the material's instead of multiplying it.
            const engine::Color color = renderer->GetMaterial()->GetColor(BaseColor);
            renderer->Properties.SetColor(BaseColor, color.WithAlpha(engine::Clamp01(alpha)));
        }
    }
}

} // namespace vellora
