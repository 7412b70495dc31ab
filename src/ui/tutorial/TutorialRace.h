#pragma once

namespace vellora {

namespace engine {
class SceneObject;
} // namespace engine
class SimulationManager;
struct Course;

/// Adds the welcome and the stops to the scene of the tutorial's track. The course needs a landmark for each lesson.
void BuildTutorialRace(engine::SceneObject& sceneRoot, const Course& course, SimulationManager& host);

} // namespace vellora
