/*
 * Feeds the world's input recorder: StartGame opens a pass and hands over the time step as its
 * first value, then PhysicsStep adds a text marker on each call. Values are matched by their order
 * alone, so a checking pass must make the same calls in the same order as the recording.
 */
#include "race/recorder/DaReManager.h"

#include "base/Console.h"
#include "engine/platform/Folders.h"
#include "engine/scene/World.h"
#include "race/SimulationManager.h"

namespace vellora {

std::filesystem::path DaRes::fullPath(const engine::Folders& folders) {
    std::filesystem::path path = folders.AppData / "Replays";
    try {
        std::filesystem::create_directories(path);
    } catch (const std::filesystem::filesystem_error&) {
        // The path is returned even after a failure, so having it does not prove that the folder
        // exists.
        Console::ReportCurrentException("the recorder");
    }
    return path;
}

void DaReManager::StartGame(const SimulationManager& host) {
    DaRes& recorders = host.GetWorld().Shared<DaRes>();
    recorders.input.onErrorContinue = false;
    if (recorders.RaceStream) {
        recorders.input.start(recorders.RaceMode, recorders.RaceStream);
    } else {
        recorders.input.start(recorders.RaceMode, Recording::Stream::Type::ZORVIN_JSON);
    }
    F64 timeStep = host.TimeStep();
    recorders.input.process(timeStep);
}

void DaReManager::PhysicsStep(const SimulationManager& host) {
    Recording::DaRe& recorder = host.GetWorld().Shared<DaRes>().input;
    // This comes first because reading from a used-up stream would be an error, whereas here the
    // replay just closes.
    recorder.checkReplayEnd();
    std::string marker;
    recorder.process(marker,
                     [&host] { return fmt::format("StepPhysics {0}", host.GetSimulationData().PhysicsStepCounter); });
}

} // namespace vellora
