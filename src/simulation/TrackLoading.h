#pragma once

#include "simulation/Parameters.h"
#include "track/TrackFiles.h"

namespace vellora {

/// What becomes of a track whose gate file does not load.
enum class UnreadableGates { Refuse, LeaveOut };

/// Adds a track's meshes to an open world, and sets the curve, gates and maps of lane 0 and the versions. Throws
/// FormatError, naming the file, and then changes neither.
void LoadTrackPhysics(const TrackFiles& files, PhysicsManager& world, Parameters& parameters,
                      UnreadableGates gates = UnreadableGates::Refuse);

} // namespace vellora
