#pragma once

namespace vellora {

namespace engine {
class SceneObject;
}
struct Course;

/// Adds to a track scene its "Camera", the "StartCam" that flies before a race, and the "StartHutCam".
void BuildTrackCameras(engine::SceneObject& root, const Course& course);

} // namespace vellora
