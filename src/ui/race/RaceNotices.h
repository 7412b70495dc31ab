#pragma once

namespace vellora {

namespace engine {
class SceneObject;
} // namespace engine

/// The pop-ups of the permanent scene that tell of a race that was interrupted, and of a track that did not load.
void BuildRaceNotices(engine::SceneObject& root);

} // namespace vellora
