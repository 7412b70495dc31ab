#pragma once

#include "collision/RigidPhysicsManager.h"
#include "simulation/Parameters.h"

namespace vellora {

struct TrackFiles;

/// A track that is ready to be raced without the game: its collision world and the rules and data of its lane.
class LoadedTrack {
public:
    /// Opens a world whose steps last `timeStep` seconds, adds the track's meshes and completes `race` with the lane,
    /// gates, maps and versions of `files`. Throws FormatError for damaged files.
    LoadedTrack(const TrackFiles& files, Parameters race, F64 timeStep, bool skipStartAnimation = false);
    /// Under the time step of the race's own rules.
    LoadedTrack(const TrackFiles& files, Parameters race);

    const Parameters& Race() const { return parameters; }
    PhysicsManager& World() { return world; }
    /// Whether a run starts racing at once, without the first second's start animation.
    bool SkipsStartAnimation() const { return skipStartAnimation; }

private:
    Parameters parameters;
    RigidPhysicsManager world;
    bool skipStartAnimation;
};

} // namespace vellora
