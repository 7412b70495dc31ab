#pragma once

namespace vellora {

namespace engine {
class SceneObject;
}

/// The object templates of a race's two skiers.
void BuildPlayerSkier(engine::SceneObject& root);
void BuildGhostSkier(engine::SceneObject& root);

} // namespace vellora
