#pragma once

namespace vellora {

namespace engine {
class SceneObject;
} // namespace engine

/// The pop-ups that tell the player, on the main menu, what a damaged save cost, and once a run that the game can no
/// longer save.
void BuildSavedDataNotices(engine::SceneObject& root);

} // namespace vellora
