/*
 * Turns the active objects below a controller into the nodes of a spline and moves a controlled
 * object along it. Start gathers the points into mTransforms; FollowSpline then empties the
 * interpolator, refills it with times taken from the chord lengths and starts it. After that, a
 * frame or a step advances mCurrentTime and writes the sampled pose to the object. Refilling sets
 * mCurrentTime to zero, so a starting time has to be set after FollowSpline.
 */
#include "presentation/scenery/splines/SplineControllers.h"

#include "framework/tracks/DMathUtil.h"

#include <algorithm>
#include <limits>

namespace vellora {
namespace {

using engine::SceneObject;

/// The number that ends a name; more than any such number when none does.
int64_t OrderOf(const std::string& name) {
    // For "Point12" this is 5, where "12" begins. A name of digits alone finds nothing, and npos +
    // 1 wraps to 0, so the whole name is the number.
    const size_t digits = name.find_last_not_of("0123456789") + 1;
    return digits == name.size() ? std::numeric_limits<int64_t>::max() : std::stoi(name.substr(digits));
}

// Goes depth first and lists a parent before its children. An inactive object leaves out
// everything below it too, even children that are active themselves.
void CollectActiveDescendants(const SceneObject& parent, std::vector<std::pair<int64_t, SceneObject*>>& found) {
    for (const auto& child : parent.Children()) {
        if (child->IsActive()) {
            found.emplace_back(OrderOf(child->Name()), child.get());
            CollectActiveDescendants(*child, found);
        }
    }
}

} // namespace

void SplineControllerBase::Reset() {
    mCurrentTime = F64::Zero;
    if (auto* interpolator = Object().Get<SplineInterpolatorBase>()) {
        interpolator->Rewind();
    }
}

void SplineControllerBase::DrawGizmos(const DrawLine& drawLine) {
    auto* interpolator = Object().Get<SplineInterpolatorBase>();
    if (HideControlPoints || !interpolator) {
        return;
    }
    // A reference can have become null since the points were gathered, and the drawing below
    // dereferences them all.
    const bool hasLostOne =
        std::any_of(mTransforms.begin(), mTransforms.end(), [](const auto& point) { return !point; });
    // The exchange stands first so that the flag is cleared whatever the other two conditions say.
    if (std::exchange(ChangedChildsInEditor, false) || hasLostOne || Object().Children().size() != mTransforms.size()) {
        mTransforms = GetTransforms();
    }
    if (mTransforms.size() < 2) {
        return;
    }
    // Refilled at each drawing, so that points that were moved show at once. This also sets
    // mCurrentTime back to zero.
    FollowSpline(*interpolator, false, WrapMode);
    engine::Vector3 from = mTransforms.front()->GetTransform().Position();
    for (int step = 1; step <= DrawSteps; ++step) {
        const engine::Vector3 to = DMathUtil::GetVector3(interpolator->GetHermiteAtTime(F64::Ratio(step, DrawSteps)));
        // The steps take equal time, so a longer one means a faster stretch: 0.25 units give a red
        // of 0.5, and 0.5 units a red of 1.
        drawLine(from, to, {2 * glm::distance(from, to), 0, 0, 1});
        from = to;
    }
}

void SplineControllerBase::OnFrame() {
    if (std::exchange(HideControlPoints, false)) {
        for (const auto& child : Object().Children()) {
            child->SetActive(false);
        }
    }
}

std::vector<engine::Ref<SceneObject>> SplineControllerBase::GetTransforms() const {
    std::vector<std::pair<int64_t, SceneObject*>> numbered;
    CollectActiveDescendants(Object(), numbered);
    // Stable, so that equal numbers, and the names without one, keep the order in which the
    // hierarchy lists them.
    std::stable_sort(numbered.begin(), numbered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<engine::Ref<SceneObject>> points;
    points.reserve(numbered.size());
    for (const auto& [number, object] : numbered) {
        points.emplace_back(object);
    }
    return points;
}

void SplineControllerBase::FollowSpline(SplineInterpolatorBase& interpolator, bool rotations, EWrapMode mode) {
    if (!mTransforms.empty()) {
        SetupSplineInterpolator(interpolator);
        interpolator.StartInterpolation(rotations, mode);
    }
}

// `move` receives the current pose, so an interpolator that writes nothing leaves the object where
// it is.
void SplineControllerBase::MoveControlledObject(const std::function<void(DVector3&, DQuaternion&)>& move) {
    if (!ControlledObject) {
        return;
    }
    engine::Transform& transform = ControlledObject->GetTransform();
    DVector3 position = DMathUtil::GetDVector3(transform.Position());
    DQuaternion rotation = DMathUtil::GetDQuaternion(transform.Rotation());
    move(position, rotation);
    transform.SetPose(DMathUtil::GetVector3(position), DMathUtil::GetQuaternion(rotation));
}

// Needs at least one control point, which FollowSpline checks. The closing time is set after the
// points, since Reset puts the interpolator back to open ends.
void SplineControllerBase::SetupSplineInterpolator(SplineInterpolatorBase& interpolator) {
    mCurrentTime = F64::Zero;
    interpolator.Reset();
    const F64 total = CalculateTotalLength();
    F64 travelled;
    for (size_t index = 0; index < mTransforms.size(); ++index) {
        if (index > 0) {
            travelled += (PositionOf(index) - PositionOf(index - 1)).Length();
        }
        const engine::Quaternion rotation = OrientationMode == EOrientationMode::TANGENT
                                                ? TangentOrientationAt(index)
                                                : mTransforms[index]->GetTransform().Rotation();
        // Four corners of a square with sides of 10 get the times 0, 0.25, 0.5 and 0.75 when
        // closed, as the way back counts in the total of 40. Left open, the total is 30 and the
        // last corner gets 1.
        interpolator.AddPoint(PositionOf(index), DMathUtil::GetDQuaternion(rotation), travelled / total);
    }
    // A single point is left for StartInterpolation to refuse.
    if (const int count = static_cast<int>(mTransforms.size()); AutoClose && count > 1) {
        // The product carries any rounding of One / count, so putting One in its place could shift
        // the joining time.
        interpolator.SetAutoCloseMode(count * (F64::One / F64::FromInt(count)));
    }
}

F64 SplineControllerBase::CalculateTotalLength() const {
    const size_t count = mTransforms.size();
    F64 total;
    // A closed path has one more chord, from the last point to the first, which the modulo below
    // reaches. With no points, count - 1 would wrap round to a huge number.
    for (size_t chord = 0; chord < (AutoClose ? count : count - 1); ++chord) {
        total += (PositionOf((chord + 1) % count) - PositionOf(chord)).Length();
    }
    return total;
}

engine::Quaternion SplineControllerBase::TangentOrientationAt(size_t index) const {
    const engine::Transform& point = mTransforms[index]->GetTransform();
    // Only the last point of an open path lacks a next one; on a closed path the modulo below
    // makes it look at the first.
    if (index > 0 && index + 1 == mTransforms.size() && !AutoClose) {
        return OrientationAtEnd(mTransforms[index - 1]->GetTransform(), point);
    }
    const engine::Transform& next = mTransforms[(index + 1) % mTransforms.size()]->GetTransform();
    return engine::LookRotation(next.Position() - point.Position(), point.Up());
}

DVector3 SplineControllerBase::PositionOf(size_t index) const {
    return DMathUtil::GetDVector3(mTransforms[index]->GetTransform().Position());
}

void DSplineController::StartInternal(F64 offset) {
    splineInterp = Object().Get<DSplineInterpolator>();
    mTransforms = GetTransforms();
    if (splineInterp) {
        splineInterp->Rewind();
        FollowSpline(*splineInterp, true, WrapMode);
    }
    // Comes last because FollowSpline sets the time to zero and would lose the offset.
    mCurrentTime = offset;
}

void DSplineController::UpdateStep(F64 deltaTime) {
    // Stops at One even when WrapMode loops, so this controller makes a single pass until it is
    // reset or started again.
    mCurrentTime = DMath::Min(mCurrentTime + deltaTime * Speed, F64::One);
    MoveControlledObject([this](DVector3& position, DQuaternion& rotation) {
        splineInterp->GetCurrentTransform(mCurrentTime, position, rotation);
    });
}

engine::Quaternion DSplineController::OrientationAtEnd(const engine::Transform& before,
                                                       const engine::Transform& last) const {
    return engine::LookRotation(last.Position() - before.Position(), last.Up());
}

void SplineController::Start() {
    InitMembers();
    if (AutoStart && splineInterp) {
        splineInterp->Rewind();
        // InitMembers has already built the path with ONCE; this builds it again with the chosen
        // WrapMode.
        FollowSpline(*splineInterp, true, WrapMode);
    }
    mCurrentTime = F64::Zero;
}

void SplineController::InitMembers() {
    splineInterp = Object().Get<SplineInterpolator>();
    mTransforms = GetTransforms();
    FollowSpline(*splineInterp, true, EWrapMode::ONCE);
}

void SplineController::OnFrame() {
    SplineControllerBase::OnFrame();
    mCurrentTime += DMath::FromFloat(GetTime().Delta) * Speed;
    MoveControlledObject([this](DVector3& position, DQuaternion& rotation) {
        // The interpolator takes the time by reference and writes it back within the lap: 1.03
        // becomes 0.03 on a loop and 1 otherwise, so the sum does not grow from lap to lap.
        splineInterp->GetCurrentTransform(mCurrentTime, position, rotation);
    });
}

// Keeps the last point's own rotation, where DSplineController looks along the last chord.
engine::Quaternion SplineController::OrientationAtEnd(const engine::Transform&, const engine::Transform& last) const {
    return last.Rotation();
}

} // namespace vellora
