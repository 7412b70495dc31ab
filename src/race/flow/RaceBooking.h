#pragma once

namespace vellora {

class SimulationManager;

/// Keeps what a finished race leaves behind: its ghost, in the library, on disk and, if so configured, online.
/// The tutorial race leaves no ghost.
void BookFinishedRace(const SimulationManager& host);

} // namespace vellora
