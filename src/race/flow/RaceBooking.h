#pragma once

namespace vellora {

class SimulationManager;

/// Keeps what a finished race leaves behind: its ghost, in the library, on disk and, if so configured, online; and in
/// the profile its result and rewards. Of the tutorial race only the fact that it is done is kept.
void BookFinishedRace(const SimulationManager& host);

} // namespace vellora
