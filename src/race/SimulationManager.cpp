/*
 * Sets up a track's host and moves it through the statuses of a race. `OnStart` loads the
 * collision world, fills the player's record and creates the simulation and the skier, in that
 * order, then hands over to `hostGameManager`. `StartRace` takes over the chosen ghost and sets
 * both simulations going; `RestartGame` clears the round and returns to `Initialized`, ready for
 * another `StartRace`. The status guards the operations: until set-up succeeds, starting, pausing,
 * resuming and finishing do nothing.
 */
#include "race/SimulationManager.h"

#include "collision/PhysicsManager.h"
#include "engine/platform/Guid.h"
#include "engine/scene/World.h"
#include "framework/Systems.h"
#include "framework/logging/Log.h"
#include "progression/profile/PlayerProfileManager.h"
#include "race/ISkierView.h"
#include "race/RaceHandler.h"
#include "race/TrackPhysics.h"
#include "race/controls/MobileInput.h"
#include "race/flow/CleanupCallbacks.h"
#include "race/recorder/DaReManager.h"
#include "simulation/GameSimulation.h"

// The host's life: set-up, start, restart and status. The steps are in SimulationManagerSteps.cpp.
namespace vellora {
namespace {

SimulationManager* instance = nullptr;

PlayerProfile* LiveProfile() {
    PlayerProfileManager* profiles = Systems::Get().PlayerProfileManager;
    return profiles ? profiles->GetPlayerProfile() : nullptr;
}

} // namespace

SimulationManager::SimulationManager(Setup sceneSetup, RaceHandler& handler)
    : setup(std::move(sceneSetup)), raceHandler(handler) {}

// Defined here, where `GameSimulation` and `TrackPhysics` are complete types; the header just
// declares them, and `unique_ptr` can't delete an incomplete type.
SimulationManager::~SimulationManager() = default;

SimulationManager* SimulationManager::Instance() {
    return instance;
}

SimulationConfig SimulationManager::CreateSimulationConfig(const GameConfig& config) {
    const auto metres = [](const GameConfig::Number& width) {
        return SimulationConfig::FromMillimeters(width.IntValue());
    };
    return {.ShouldResetOnMissedFlags = config.ShouldResetOnMissedFlags.IntValue() != 0,
            .HitFlagSpeedMultiplier = config.HitFlagSpeedMultiplier.FixedValue(),
            .CrashOnHitFlags = config.CrashOnHitFlags.BoolValue(),
            .RespawnPenaltyDistance = config.RespawnPenaltyDistance.FixedValue(),
            .RespawnSpeedFactor = config.RespawnSpeedFactor.FixedValue(),
            .OutsideTrackFrictionMultiplier = config.OutsideTrackFrictionMultiplier.FixedValue(),
            .FlagCenterOffset = config.FlagCenterOffset.FixedValue(),
            .PlayerWidthInMeters = metres(config.PlayerWidthInMillimeters),
            .FlagHardHitWidthInMeters = metres(config.FlagHardHitWidthInMillimeters),
            .FlagSoftHitWidthInMeters = metres(config.FlagSoftHitWidthInMillimeters),
            .FlagAeroHitWidthInMeters = metres(config.FlagAeroHitWidthInMillimeters),
            .SimulationTimeStep = F64::FromFloat(engine::Time::FixedDelta),
            .PhysicsVersion = SimulationConfig::CurrentPhysicsVersion};
}

// Registers a host again that was disabled after its set-up. The first time, `OnStart` does it,
// and a host whose set-up failed stays unregistered because its status never leaves
// `Uninitialized`.
void SimulationManager::OnEnable() {
    if (status != SimulationStatus::Uninitialized) {
        SetInstance();
    }
}

void SimulationManager::OnDisable() {
    ClearInstance();
}

void SimulationManager::OnStart() {
    raceSessionId = engine::Guid::New().ToString();
    SetInstance();
    if (!SetUp()) {
        // If the skier could not be created, the simulation already exists and is released here.
        player = {};
        ClearInstance();
        OnSetUpFailed.Raise();
        return;
    }
    player.Teleport();
    player.View->Reset();
    // Must come before `Init`: `RaceHandler` can start the race while preparing it, and
    // `StartRace` returns at once while the status is `Uninitialized`.
    SetStatus(SimulationStatus::Initialized);
    hostGameManager.Init(setup.MakeCameras);
}

void SimulationManager::SetInstance() {
    if (instance && instance != this) {
        Korvel::Log::Error("There is already another simulation manager!");
    } else {
        instance = this;
    }
}

// Clears just its own registration, so disabling a second host leaves the first one registered.
void SimulationManager::ClearInstance() {
    if (instance == this) {
        instance = nullptr;
    }
}

// The record is filled before the simulation, which is built with its ski settings. `CreateSkier`
// returns nothing; an empty `View` is how its failure shows here.
bool SimulationManager::SetUp() {
    const GameConfig& config = Systems::Get().Config;
    trackPhysics = TrackPhysics::Load(setup.Track, GetWorld(), CreateSimulationConfig(config),
                                      config.ShowGateIndicators.BoolValue());
    if (!trackPhysics) {
        return false;
    }
    CreatePlayerRecord();
    player.Simulation = std::make_unique<GameSimulation>(GetParameters(), Physics(), playerRaceData.SkiSettings);
    CreateSkier(player, "SkierLive", setup.PlayerSkierTemplate);
    return static_cast<bool>(player.View);
}

void SimulationManager::CreatePlayerRecord() {
    playerRaceData = RaceGameData({.Nick = "NoProfilePlayer"}, SkiSettings(SkiSettings::Preset::ALLROUND));
    if (PlayerProfile* profile = LiveProfile()) {
        playerRaceData.PlayerInfo = {.Id = profile->MetaData.Id,
                                     .Nick = profile->DisplayName(),
                                     .BodyType = Systems::Get().PlayerProfileManager->SkierType()};
    }
    // Comes after the assignment above, which replaces the whole `PlayerInfo` and would wipe the
    // loadout.
    TakeEquipmentFromProfile();
}

void SimulationManager::TakeEquipmentFromProfile() {
    if (PlayerProfile* profile = LiveProfile()) {
        playerRaceData.PlayerInfo.PlayerLoadout = profile->Loadout;
        playerRaceData.SkiSettings = profile->GetCurrentSkiSettingsForTrack(GetTrack().TrackName);
    }
}

// On failure `View` stays empty. `Object` is set before the view is looked up, so `RemoveGhost`
// can still destroy a ghost object without one.
void SimulationManager::CreateSkier(Racer& racer, const char* name, const engine::Template& skierTemplate) {
    if (!skierTemplate) {
        Korvel::Log::Error("Cannot create {}: its template is not set in the simulation manager", name);
        return;
    }
    engine::SceneObject& object = (setup.SkierParent ? *setup.SkierParent : Object()).Instantiate(name, skierTemplate);
    racer.Object = object;
    if (auto* view = object.Get<ISkierView>()) {
        racer.View = {*view, object};
    } else {
        Korvel::Log::Error("Cannot create {}: its template has no Skier component", name);
    }
}

void SimulationManager::StartRace(bool skipStartAnimation) {
    if (status == SimulationStatus::Uninitialized) {
        return;
    }
    ResetStepState();
    // Keeps the opponent of this race even if `GhostData` is changed during it. Both calls that
    // follow, `RefreshSkiSettings` and `StartGhost`, read this copy.
    racingGhost = GhostData;
    RefreshSkiSettings();
    SetStatus(SimulationStatus::Running);
    player.Simulation->StartGame(skipStartAnimation);
    StartGhost(skipStartAnimation);
    DaReManager::StartGame(*this);
}

void SimulationManager::RefreshSkiSettings() {
    TakeEquipmentFromProfile();
    // When the ghost's input drives the player, its ski settings replace those just taken from the
    // profile, so that the input runs on the skis it was recorded with.
    if (racingGhost && Systems::Get().Config.ShouldUseGhostAsInput.BoolValue()) {
        playerRaceData.SkiSettings = racingGhost->RaceData.SkiSettings;
    }
    player.Simulation->SetSkiSettings(playerRaceData.SkiSettings);
}

// The simulation is created and started even if the skier object fails, so a ghost can race
// unseen: `IsGhostAvailable` is then true while `GhostSkier` is null.
void SimulationManager::StartGhost(bool skipStartAnimation) {
    RemoveGhost();
    if (!racingGhost) {
        return;
    }
    ghost.Simulation = std::make_unique<GameSimulation>(GetParameters(), Physics(), racingGhost->RaceData.SkiSettings);
    CreateSkier(ghost, "SkierGhost", setup.GhostSkierTemplate);
    if (ghost.View) {
        ghost.Teleport();
        ghost.View->Reset();
    }
    ghost.Simulation->StartGame(skipStartAnimation);
}

// The object is destroyed first, because the reset drops the reference to it.
void SimulationManager::RemoveGhost() {
    if (ghost.Object) {
        ghost.Object->DestroyNow();
    }
    ghost = {};
}

void SimulationManager::RestartGame(HostGameManager::RestartMode mode) {
    auto& callbacks = GetWorld().Shared<CleanupCallbacks>();
    callbacks.TriggerPreRaceRestart();
    if (status == SimulationStatus::Uninitialized) {
        return;
    }
    ResetStepState();
    raceSessionId = engine::Guid::New().ToString();
    playerRaceData.ResetCurrentRound();
    player.Simulation->RestartGame();
    // No step replaces them during the start animation, when they would be counted into the new round.
    player.Simulation->CurrentEvents = {};

    // Follows the simulation's restart, since `Teleport` shows the newest frame.
    player.Teleport();
    player.View->UpdatePostTeleport();
    player.View->ResetStateMachine();
    player.View->Reset();
    RemoveGhost();

    // Set before the restart is passed on: in a scene without a start camera,
    // `RaceHandler::PrepareForRestart` starts the race at once, and a later `Initialized` would
    // overwrite `Running`.
    SetStatus(SimulationStatus::Initialized);
    MobileInput::Of(GetWorld()).Reset();
    hostGameManager.RestartRace(mode);
    callbacks.TriggerPostRaceRestart();
}

// Used by both start and restart, so that neither inherits steps or an open rewind from the race
// before. The slow motion also begins anew.
void SimulationManager::ResetStepState() {
    elapsedStartAnimationTime = F64::Zero;
    Physics().StepCounter = 0;
    elapsedTimeAfterRewind = 0;
    ClearRewind();
}

void SimulationManager::PauseGame() {
    if (status == SimulationStatus::Running) {
        MobileInput::Of(GetWorld()).Reset();
        SetStatus(SimulationStatus::Paused);
    }
}

// Works from `Paused` alone, so a finished race can't be set running again this way.
void SimulationManager::ResumeGame() {
    if (status == SimulationStatus::Paused) {
        SetStatus(SimulationStatus::Running);
    }
}

void SimulationManager::FinishGame() {
    if (status != SimulationStatus::Uninitialized) {
        SetStatus(SimulationStatus::Finished);
    }
}

void SimulationManager::SetStatus(SimulationStatus newStatus) {
    if (newStatus != status) {
        // Listeners must not change the status themselves: the assignment after the event would
        // overwrite it.
        OnStatusChange.Raise(status, newStatus);
        status = newStatus;
    }
}

} // namespace vellora
