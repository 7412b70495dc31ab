#pragma once

#include "math/DQuaternion.h"

namespace vellora {

/// The poses after the last two simulation steps, between which a rendered frame lies. Both start as all zeros.
class PhysicsInterpolation {
public:
    struct Pose {
        DVector3 Position;
        DQuaternion Rotation;
    };

    /// Set by a jump, so that the owner's body can follow it.
    bool DirtyPos = false;
    bool DirtyRot = false;

    /// Without interpolation every getter gives the latest pose.
    explicit PhysicsInterpolation(bool useInterpolation) : useInterpolation(useInterpolation) {}

    /// Advances one step: the latest pose becomes the earlier one.
    void SetNextTransfrom(const DVector3& position, const DQuaternion& rotation);

    /// These jump, with no sweep from the old pose.
    void SetPosition(const DVector3& position);
    void SetRotation(const DQuaternion& rotation);
    void SetTransfrom(const DVector3& position, const DQuaternion& rotation);

    DVector3 GetPosition() const { return next.Position; }
    DQuaternion GetRotation() const { return next.Rotation; }
    Pose GetTransfrom() const { return next; }

    /// `interpolation` is clamped from 0, the earlier pose, to 1, the latest.
    DVector3 GetPosition(F64 interpolation) const;
    DQuaternion GetRotation(F64 interpolation) const;
    Pose GetTransfrom(F64 interpolation) const { return {GetPosition(interpolation), GetRotation(interpolation)}; }

    void Cleaned() { DirtyPos = DirtyRot = false; }
    /// Does nothing unless both buffers interpolate or neither does.
    void SetValues(const PhysicsInterpolation& other);

private:
    Pose current;
    Pose next;
    bool useInterpolation;
};

} // namespace vellora
