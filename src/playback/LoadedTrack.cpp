/*
 * Opens the collision world first and then loads the track into it, completing the race's
 * parameters on the way.
 */
#include "playback/LoadedTrack.h"

#include "simulation/TrackLoading.h"

namespace vellora {

LoadedTrack::LoadedTrack(const TrackFiles& files, Parameters race, F64 timeStep, bool skipStartAnimation)
    : parameters(std::move(race)), world(timeStep), skipStartAnimation(skipStartAnimation) {
    world.Open();
    LoadTrackPhysics(files, world, parameters);
}

// `race` is copied, not moved, because the same call reads the time step from it and arguments
// have no fixed order of evaluation.
LoadedTrack::LoadedTrack(const TrackFiles& files, Parameters race)
    : LoadedTrack(files, race, race.Config.SimulationTimeStep) {}

} // namespace vellora
