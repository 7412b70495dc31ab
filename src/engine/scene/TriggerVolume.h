#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace vellora::engine {

/// Marks its object's origin as something that trigger volumes notice.
class TriggerProbe : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

/// A box around its object's origin that reports probes entering and leaving, at the end of each fixed step.
/// Make it deeper than the distance that a probe covers in one step.
class TriggerVolume : public Component {
public:
    explicit TriggerVolume(Vector3 localSize) : size(localSize) {}

    bool Contains(Vector3 point) const;

    /// Each carries the probe's object.
    Event<SceneObject&> Entered;
    Event<SceneObject&> Left;

private:
    int ExecutionOrder() const override { return 1000; }
    void OnFixedStep() override;
    void OnDisable() override { inside.clear(); }

    Vector3 size;
    std::vector<Ref<TriggerProbe>> inside;
};

} // namespace vellora::engine
