#pragma once

namespace vellora {

namespace engine {
class SceneObject;
} // namespace engine

/// The menus and the mountain that they stand before. They last as long as the game.
void BuildMenuScene(engine::SceneObject& root);

} // namespace vellora
