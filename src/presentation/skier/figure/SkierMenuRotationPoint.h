#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace vellora {

class ISkierMenuRotationPoint : public engine::Component {
public:
    /// Turns back to where it began within that many seconds; with none, it stays.
    virtual void ResetRotation(float resetTime) = 0;
    /// Degrees about its own vertical axis.
    virtual void Rotate(float value) = 0;
};

/// The part of a rig that the player turns in the menus.
class SkierMenuRotationPoint final : public ISkierMenuRotationPoint {
public:
    void ResetRotation(float resetTime) override;
    void Rotate(float value) override;

private:
    void OnStart() override;
    engine::Task<> TurnBack();

    engine::Quaternion _initialRotation = engine::Identity;
    float _resetTime = 0;
};

} // namespace vellora
