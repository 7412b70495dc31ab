#pragma once

#include "race/recorder/DaRe.h"

#include <filesystem>

namespace vellora {

namespace engine {
struct Folders;
}
class SimulationManager;

/// A world's recorders: `world.Shared<DaRes>()`.
struct DaRes {
    /// The folder "Replays" in the app data folder, made if need be.
    static std::filesystem::path fullPath(const engine::Folders& folders);

    /// The race's.
    Recording::DaRe input;
    Recording::DaRe system;

    /// What each race starts `input` with. The game leaves it off; a test of determinism turns it on.
    Recording::Mode RaceMode = Recording::Mode::NONE;
    /// Null for a new stream of the usual kind.
    std::shared_ptr<Recording::Stream> RaceStream;
};

/// Hands the recorder what a race does.
namespace DaReManager {

void StartGame(const SimulationManager& host);
void PhysicsStep(const SimulationManager& host);

} // namespace DaReManager
} // namespace vellora
