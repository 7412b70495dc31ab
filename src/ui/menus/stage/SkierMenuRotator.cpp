/*
 * Turns the skier's rotation point by the sideways travel of a single finger from frame to frame.
 * The point is looked up at the start and again for each new rig, and the component is enabled or
 * disabled by whether there is one.
 */
#include "ui/menus/stage/SkierMenuRotator.h"

#include "engine/widgets/Widget.h"
#include "presentation/skier/figure/SkierMenuRotationPoint.h"
#include "progression/customization/assembly/SkierAssembler.h"

namespace vellora {

SkierMenuRotator::SkierMenuRotator(SkierAssembler& skier) : skier(skier) {}

void SkierMenuRotator::OnStart() {
    // Kept even while disabled, since a rig without a rotation point disables this component and a
    // later one must be able to enable it again.
    WhileAlive(skier->CurrentRigChanged.Subscribe(*this, &SkierMenuRotator::UpdateSkierTransform));
    UpdateSkierTransform(&skier->Object());
}

void SkierMenuRotator::UpdateSkierTransform(engine::SceneObject* skierRig) {
    if (skierRig) {
        _rotationPoint = skierRig->GetInChildren<ISkierMenuRotationPoint>(engine::Search::IncludeInactive);
        SetEnabled(static_cast<bool>(_rotationPoint));
    }
}

void SkierMenuRotator::OnFrame() {
    const auto touches = Use<engine::Input>().Touches();
    // A second finger ends the drag; the one that remains is then judged as a new touch.
    if (touches.size() != 1) {
        lastTouch.reset();
        return;
    }
    const engine::Touch touch = touches.front();
    // A new finger turns nothing in its first frame, so the skier does not jump by the distance
    // between two fingers.
    if (!lastTouch || lastTouch->Id != touch.Id) {
        _touchInside = Object().Get<engine::Widget>()->ScreenRect().Contains(touch.Position);
    } else if (_touchInside && _rotationPoint) {
        // A move from x = 100 to x = 130 passes on -30.
        _rotationPoint->Rotate(lastTouch->Position.x - touch.Position.x);
    }
    lastTouch = touch;
}

void SkierMenuRotator::OnDisable() {
    constexpr float LeavingSeconds = 0.2f;
    lastTouch.reset();
    TurnBack(LeavingSeconds);
}

void SkierMenuRotator::TurnBack(float seconds) const {
    if (_rotationPoint) {
        _rotationPoint->ResetRotation(seconds);
    }
}

} // namespace vellora
