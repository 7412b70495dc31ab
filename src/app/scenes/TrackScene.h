#pragma once

namespace vellora {

namespace engine {
class SceneObject;
} // namespace engine
struct TrackIdentifier;

/// The scene of one track: the mountain, the cameras, the race and its screens. Throws when its course cannot be read.
void BuildTrackScene(engine::SceneObject& root, const TrackIdentifier& track);

} // namespace vellora
