#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Component.h"

namespace vellora {

class ISkierMenuRotationPoint;
class SkierAssembler;

class ISkierMenuRotator {
public:
    virtual void ResetRotation() = 0;

protected:
    ~ISkierMenuRotator() = default;
};

/// Turns a menu skier with a one-finger drag that begins on the widget of this component's object.
class SkierMenuRotator final : public engine::Component, public ISkierMenuRotator {
public:
    explicit SkierMenuRotator(SkierAssembler& skier);

    void ResetRotation() override { TurnBack(resetTime); }
    /// Null changes nothing.
    void UpdateSkierTransform(engine::SceneObject* skierRig);

    /// Seconds that `ResetRotation` takes.
    float resetTime = 0.5f;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void TurnBack(float seconds) const;

    engine::Ref<SkierAssembler> skier;
    engine::Ref<ISkierMenuRotationPoint> _rotationPoint;
    /// The only touch of the last frame.
    std::optional<engine::Touch> lastTouch;
    bool _touchInside = false;
};

} // namespace vellora
