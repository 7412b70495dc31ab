#pragma once

#include "math/F64.h"

#include <functional>
#include <memory>

namespace vellora {

namespace engine {
class SceneObject;
}
class ISkierView;

enum class CameraType { CAM_GENERIC, CAM_THIRD_PERSON, CAM_FIRST_PERSON, CAM_REPLAY, CAM_DEBUG, CAM_HELICOPTER };

/// What the race asks of the cameras that follow the player.
class IRaceCameras {
public:
    virtual ~IRaceCameras() = default;

    /// Attaches every camera to the skier and resets it; null detaches them.
    virtual void SetCameraTarget(ISkierView* skier) = 0;
    /// The object from whose pose the chase camera moves out as the race starts.
    virtual void SetFixedStartCamTransform(engine::SceneObject& startHutCamera) = 0;
    virtual void EnableCameras(bool on) = 0;

    /// False, with nothing changed, when the scene has no camera of that type.
    virtual bool SwitchToSpecificCamera(CameraType cameraType) = 0;
    virtual CameraType CurrentCameraType() const = 0;

    /// Once for each simulation step.
    virtual void StepPhysic(F64 timeStep) = 0;
    /// After the steps: places the camera between its last two poses.
    virtual void UpdateGameCameras(F64 interpolation, F64 deltaTime, F64 renderTime) = 0;
};

/// Makes the camera set from the components of a track scene's "Camera" object.
using RaceCamerasFactory = std::function<std::unique_ptr<IRaceCameras>(engine::SceneObject& camera, bool desktopMode)>;

} // namespace vellora
