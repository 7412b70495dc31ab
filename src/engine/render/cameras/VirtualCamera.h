#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace vellora::engine {

/// A pose and a lens.
struct CameraShot {
    Vector3 Position{0.0f};
    Quaternion Rotation = Identity;
    float FieldOfView = 60.0f;
};

/// A point of view that draws nothing itself: a `CameraBrain` moves a real camera to the enabled one with the highest
/// priority, and among equals to the one enabled last.
class VirtualCamera : public Component {
public:
    explicit VirtualCamera(int priority = 10, float fieldOfView = 60.0f)
        : Priority(priority), FieldOfView(fieldOfView) {}

    /// Null when none is enabled.
    static VirtualCamera* Foremost(World& world);

    /// Its object's pose, turned to `LookAt` while that exists.
    CameraShot Shot() const;

    int Priority;
    /// Vertical, in degrees.
    float FieldOfView;
    Ref<SceneObject> LookAt;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace vellora::engine
