/*
 * Lets a part of the rig be turned step by step and eases it back to the rotation it had at
 * OnStart.
 */
#include "presentation/skier/figure/SkierMenuRotationPoint.h"

#include "engine/scene/Transform.h"
#include "engine/tasks/Waits.h"

namespace vellora {

void SkierMenuRotationPoint::OnStart() {
    _initialRotation = GetTransform().LocalRotation();
}

void SkierMenuRotationPoint::Rotate(float value) {
    GetTransform().SetLocalRotation(GetTransform().LocalRotation() * engine::AngleAxis(value, engine::Axis::Up));
}

void SkierMenuRotationPoint::ResetRotation(float resetTime) {
    _resetTime = resetTime;
    WhileEnabled(TurnBack());
}

engine::Task<> SkierMenuRotationPoint::TurnBack() {
    const engine::Quaternion start = GetTransform().LocalRotation();
    for (float time = 0; time < _resetTime;) {
        // The clamp makes the last step land on the initial rotation and ends the loop: 0.25
        // seconds at 0.1 per frame run 0.1, 0.2, 0.25.
        time = std::min(time + GetTime().Delta, _resetTime);
        GetTransform().SetLocalRotation(engine::Slerp(start, _initialRotation, time / _resetTime));
        co_await engine::EndOfFrame();
    }
}

} // namespace vellora
