/*
 * Fills the library of units for a race's graphs and implements those that deal with the camera,
 * the input and the result. Nothing is cached: a unit looks up the running race or the world's
 * controls each time the graph reads it, so one graph can outlast a race. Where no race runs, the
 * camera is null and the units that depend on it fall back to a neutral value.
 */
#include "presentation/effects/scripting/RaceUnits.h"

#include "engine/render/cameras/VirtualCamera.h"
#include "presentation/effects/scripting/RaceEventUnits.h"
#include "presentation/effects/scripting/SimulationStateUnits.h"
#include "race/SimulationManager.h"
#include "race/controls/MobileInput.h"

namespace vellora {
namespace {

// An event takes three steps to reach a graph: its unit in RaceEventUnits.h, a forward in
// RaceEventVsNotifier::Subscribe and an entry here.
void AddEventUnits(engine::UnitLibrary& library) {
    constexpr std::string_view Category = "Events\\RaceEvents";
    library.Add<VsRaceEventCheckpoint>("On Checkpoint", Category);
    library.Add<VsRaceEventCrashed>("On Crash", Category);
    library.Add<VsRaceEventFlagMissed>("On Flag Missed", Category);
    library.Add<VsRaceEventGameFinished>("On Game Finished", Category);
    library.Add<VsRaceEventJump>("On Jump", Category);
}

// Spacing is part of a title too, so changing it would cut stored graphs off from their unit.
void AddStateUnits(engine::UnitLibrary& library) {
    constexpr std::string_view Category = "Game\\SimulationState";
    library.Add<VsGetSimulationStateIsFlying>("Skier - IsFlying", Category);
    library.Add<VsGetSimulationStatePosition>("Skier - Position", Category);
    library.Add<VsGetSimulationStateVelocity>("Skier -Velocity", Category);
    library.Add<VsGetSimulationStateRotationalVelocity>("Skier - RotationalVelocity", Category);
    library.Add<VsGetSimulationStateGroundPosition>("Skier - GroundPosition", Category);
    library.Add<VsGetSimulationStateGroundNormal>("Skier - GroundNormal", Category);
    library.Add<VsGetSimulationStateGroundForward>("Skier - GroundForward", Category);
    library.Add<VsGetSimulationStateLean>("Skier - Lean", Category);
    // Title and port key both say Uprightness, while the unit reads the state's Height.
    library.Add<VsGetSimulationStateHeight>("Skier - Uprightness", Category);
    library.Add<VsGetSimulationStateCurrentFlagPair>("Skier - CurrentFlagPair", Category);
    library.Add<VsGetSimulationStatePassedFlagCount>("Skier - PassedFlagCount", Category);
    library.Add<VsGetSimulationStateCurrentCheckpoint>("Skier - CurrentCheckpoint", Category);
    library.Add<VsGetSimulationStateIsOutsideTrack>("Skier - OutsideTrack", Category);
    library.Add<VsGetSimulationStateSplineDistance>("Skier - SplineDistance", Category);
    library.Add<VsGetSimulationStateLeadInSplineDistance>("Skier - Lead in SplineDistance", Category);
    library.Add<VsGetSimulationStateCheckpointProgress>("Skier - CheckpointProgress", Category);
    library.Add<VsGetSimulationStateHasOnlyPassedStart>("Skier - HasOnlyPassedStart", Category);
    library.Add<VsGetSimulationStateIsNextCheckpointLast>("Skier - IsNextCheckpointLast", Category);
}

} // namespace

engine::Ref<engine::VirtualCamera> VsGetPlayerCamera::Read() {
    SimulationManager* host = SimulationManager::Instance();
    // Checks the race first, then the camera object, as either may be absent.
    const engine::SceneObject* camera = host ? host->GetHostGameManager().GameCamera() : nullptr;
    return camera ? camera->GetInChildren<engine::VirtualCamera>() : nullptr;
}

bool VsGetHasPlayerWon::Read() {
    const SimulationManager* host = SimulationManager::Instance();
    // No race and no result yet both end as an empty optional, and so as false.
    const auto result = host ? host->GetRaceResult() : std::nullopt;
    return result && *result != SimulationManager::RaceResultType::Lost;
}

float VsGetFov::Read() const {
    const auto camera = CamrigCamera.Read();
    return camera ? camera->FieldOfView : 0.0f;
}

// The angle is written before the trigger fires, so units further along the flow already read the
// new one. The Fov input is not read at all when there is no camera.
void VsSetFov::Run() {
    if (const auto camera = CamrigCamera.Read()) {
        camera->FieldOfView = Fov.Read();
    }
    outputTrigger.Fire();
}

// Found through the world in which the graph's machine runs, so graphs in different worlds each
// ask for their own controls.
const MobileInput& VsGetInput::Controls() const {
    return MobileInput::Of(Machine().GetWorld());
}

engine::UnitLibrary RaceUnitLibrary() {
    engine::UnitLibrary library;
    AddEventUnits(library);
    AddStateUnits(library);
    library.Add<VsGetPlayerCamera>("Get Player Camera", "Game\\Camera");
    library.Add<VsGetFov>("Get Camera FOV", "Game\\Camera");
    library.Add<VsSetFov>("Set Camera FOV", "Game\\Camera");
    library.Add<VsGetInput>("Skier Input", "Game");
    library.Add<VsGetHasPlayerWon>("Race - Has Player Won", "Game");
    return library;
}

} // namespace vellora
