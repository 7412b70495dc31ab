/*
 * Turns status changes of the world's SimulationManager into analytics reports. Enabling the
 * component, loading a scene and unloading one each make it look up the host again and replace its
 * status subscription. The step from Initialized to Running sends the start report and begins
 * listening for missed flags; the step from Running to Finished sends the finish report and ends
 * that listening. Other status changes send nothing.
 */
#include "race/online/RespondToRaceEvents.h"

#include "engine/scene/World.h"
#include "framework/Systems.h"
#include "framework/settings/SettingsManager.h"
#include "race/SimulationManager.h"
#include "race/controls/MobileInput.h"
#include "race/flow/SceneLoader.h"
#include "services/analytics/AllEvents.h"

namespace vellora {
namespace {

/// A report with what all three have in common.
template <typename Report>
Report Describe(const SimulationManager& host) {
    // Report must declare the fields named below in this same order, as designated initializers
    // demand it. Fields not named here, such as opponentId, are left for the caller to fill.
    const SkiSettings& skis = host.PlayerRaceData().SkiSettings;
    return {.track = host.GetTrack().TrackName,
            .raceSessionId = host.RaceSessionId(),
            .inputMode = std::string(GetControlTypeTitle(MobileInput::Of(host.GetWorld()).CurrentControlType())),
            .speed = skis.Speed,
            .carve = skis.Carve,
            .grip = skis.Grip,
            .tiltSensitivity = Systems::Get().SettingsManager->TiltControlsSensitivity.Value(),
            .raceType = host.GetGameMode()};
}

RaceOutcome OutcomeOf(const SimulationManager& host) {
    using enum SimulationManager::RaceResultType;
    const auto result = host.GetRaceResult();
    // Whatever is neither Lost nor Tied counts as Won, so a result value added later would be
    // reported as a win until it gets its own case.
    return result == Lost ? RaceOutcome::Lost : result == Tied ? RaceOutcome::Draw : RaceOutcome::Won;
}

void ReportStart(const SimulationManager& host) {
    auto report = Describe<AllEvents::RaceStartedParams>(host);
    report.opponentId = host.GhostNick();
    report.loadingMilliseconds = Systems::Get().SceneLoader->LastLoadtimeMilliseconds();
    AllEvents::RaceStarted(report);
}

void ReportFinish(const SimulationManager& host) {
    const RaceGameDataSingleRound& round = host.PlayerRaceData().Round;
    auto report = Describe<AllEvents::RaceFinishedParams>(host);
    report.opponentId = host.GhostNick();
    report.nFlagsMissed = round.Result.MissedFlagCount;
    report.raceTimeMilliseconds = round.Result.Time.TotalMilliseconds;
    report.crashes = round.Crashes;
    report.outcome = OutcomeOf(host);
    AllEvents::RaceFinished(report);
}

void PlayerMissedAFlag(const SimulationManager& host, const FlagMissedEvent& event) {
    auto report = Describe<AllEvents::FlagMissedParams>(host);
    report.flagId = event.FlagNum;
    AllEvents::FlagMissed(report);
}

} // namespace

void RespondToRaceEvents::OnEnable() {
    const engine::SceneManager& scenes = GetWorld().Scenes();
    WhileEnabled(scenes.SceneLoaded.Subscribe([this](engine::SceneObject&) { FindNewSimulationToListenTo(); }));
    WhileEnabled(scenes.SceneUnloaded.Subscribe([this](const std::string&) { FindNewSimulationToListenTo(); }));
    // The events only tell of later scenes; this call finds a simulation that is already there.
    FindNewSimulationToListenTo();
}

void RespondToRaceEvents::OnDisable() {
    // The scene subscriptions were handed to WhileEnabled, but these two connections were not, so
    // they are cut by hand.
    statusChanges.Disconnect();
    missedGates.Disconnect();
}

void RespondToRaceEvents::FindNewSimulationToListenTo() {
    // The old subscription goes even if no host is found, because its handler holds a reference to
    // the old host.
    statusChanges.Disconnect();
    if (auto* host = GetWorld().FindComponent<SimulationManager>()) {
        statusChanges = host->OnStatusChange.Subscribe(
            std::bind_front(&RespondToRaceEvents::HandleSimulationStatusChanged, this, std::ref(*host)));
    }
}

void RespondToRaceEvents::HandleSimulationStatusChanged(SimulationManager& host, SimulationStatus oldStatus,
                                                        SimulationStatus newStatus) {
    // Both ends of the change are tested, so entering Running from a status other than Initialized
    // sends no second start report.
    if (oldStatus == SimulationStatus::Initialized && newStatus == SimulationStatus::Running) {
        ReportStart(host);
        missedGates =
            host.GetEventDelegates(false).OnFlagMissed.Subscribe(std::bind_front(PlayerMissedAFlag, std::cref(host)));
    } else if (oldStatus == SimulationStatus::Running && newStatus == SimulationStatus::Finished) {
        ReportFinish(host);
        missedGates.Disconnect();
    }
}

} // namespace vellora
