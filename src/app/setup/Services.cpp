/*
 * Creates the device, the analytics, the back end, the start-up checks and the ghost download
 * handler, and collects links for the game. The order in SetUpServices matters: analytics and
 * services use the Device, and MakeChecks needs the registry that MakeServices publishes. Links
 * come in by two routes, the program's own command line through FindLaunchLink and later starts
 * through ListenForLinks, and both lead to the Device.
 */
#include "services/Services.h"

#include "app/setup/Setup.h"
#include "base/WriteFailures.h"
#include "engine/localization/Localization.h"
#include "engine/platform/Device.h"
#include "engine/platform/SingleInstance.h"
#include "framework/phases/Phases.h"
#include "framework/util/StringExtensions.h"
#include "progression/profile/PlayerProfileManager.h"
#include "race/SimulationManager.h"
#include "race/online/RespondToRaceEvents.h"
#include "services/NotificationSettings.h"
#include "services/analytics/AnalyticsLog.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/phases/ComplianceCheckComponent.h"
#include "services/phases/GhostDownloadHandler.h"

namespace vellora {
namespace {

// True only if this call paused the race. With no race, or one already paused, it changes nothing
// and returns false, so the caller can tell its own pause from an earlier one.
bool PauseRunningRace() {
    SimulationManager* host = SimulationManager::Instance();
    if (!host || host->IsPaused()) {
        return false;
    }
    host->PauseGame();
    return true;
}

void MakeAnalytics(Composition& game) {
    auto& log = game.Provide<AnalyticsLog>(game.Use<engine::Folders>().Cache / "analytics", game.Use<engine::Clock>(),
                                           game.Use<WriteFailures>());
    auto& analytics = game.Make<AnalyticsManager>(game.World.GetScheduler(), game.Use<engine::Preferences>(),
                                                  game.Root.Config, log, game.Use<engine::Device>().UniqueIdentifier);
    game.StartupComponents[StartupStep::Analytics] = game.Root.AnalyticsManager = &analytics;
    game.AddObject("RaceAnalytics", [](engine::SceneObject& root) { root.Add<RespondToRaceEvents>(); });
}

void MakeServices(Composition& game) {
    // OpenUrl captures the platform by reference, so the platform must outlive every copy of this
    // function.
    const ServiceEnvironment environment{
        .Scheduler = game.World.GetScheduler(),
        .Preferences = game.Use<engine::Preferences>(),
        .Folders = game.Use<engine::Folders>(),
        .WriteFailures = game.Use<WriteFailures>(),
        .Localization = game.Use<engine::Localization>(),
        .Random = game.Use<engine::Random>(),
        .Device = game.Use<engine::Device>(),
        .OpenUrl = [&platform = game.Use<engine::Platform>()](const std::string& url) { platform.OpenUrl(url); }};
    auto& services = game.Make<Services>(environment, game.Root, game.Root.Config, game.CommandLine);
    game.StartupComponents[StartupStep::Services] = game.Root.Services = &services;
    game.World.Provide(services.Registry());
}

void MakeChecks(Composition& game) {
    auto& registry = game.Use<ServiceRegistry>();
    game.Root.NotificationSettings = &game.Make<NotificationSettings>(registry);
    game.Root.ComplianceCheck = &game.Make<ComplianceCheckComponent>(registry, game.Root, game.Root.Config);
    game.StartupComponents[StartupStep::Settings] = game.Root.NotificationSettings;
    game.StartupComponents[StartupStep::Compliance] = game.Root.ComplianceCheck;
}

// Links are refused once the device has been wiped and during three account phases. Without a
// profile manager the wipe test is passed over, and the phases alone decide.
bool MayFollowLinks(Systems& root) {
    using namespace Phases::Account;
    const PlayerProfileManager* profiles = root.PlayerProfileManager;
    return !(profiles && profiles->HasWipedDevice()) && !root.IsCurrentPhase(NewPolicy) &&
           !root.IsCurrentPhase(LoggedOut) && !root.IsCurrentPhase(Deleted);
}

void MakeGhostDownloadHandler(Composition& game) {
    // Both functions are evaluated when the handler calls them, so they see the race and the
    // phases of that moment.
    auto& handler = game.Make<GhostDownloadHandler>(game.Root, PauseRunningRace,
                                                    [&root = game.Root] { return MayFollowLinks(root); });
    game.Root.GhostDownloadHandler = &handler;
    // The content client is fetched when start-up completes, not while the services are still
    // being set up.
    game.AfterStartup[CompletionStep::GhostDownloads] = [&game, &handler] {
        handler.Initialize(game.Root.Services->Backend().ContentClient());
    };
}

} // namespace

void SetUpServices(Composition& game) {
    game.Provide<engine::Device>(engine::Device::ForThisMachine("vellora")).LaunchUrl =
        FindLaunchLink(game.CommandLine);
    MakeAnalytics(game);
    MakeServices(game);
    MakeChecks(game);
    MakeGhostDownloadHandler(game);
}

void ListenForLinks(Composition& game, const engine::SingleInstance& instance) {
    // The subscription keeps a reference to the instance, which must therefore outlive it. Receive
    // is called once a frame, so at most one link is activated in each.
    game.Wiring += game.World.FrameStarting.Subscribe([&game, &instance] {
        if (const std::optional<std::string> link = instance.Receive()) {
            game.Use<engine::Device>().ActivateLink(*link);
        }
    });
}

std::string FindLaunchLink(const std::vector<std::string>& commandLine) {
    for (std::size_t index = 0; index < commandLine.size(); ++index) {
        // The option's value may itself contain "://", so it is stepped over: with the option at
        // index 0, the search goes on at 2. An option in last place just ends the loop.
        if (StringExtensions::EqualsIgnoreCase(commandLine[index], Services::ServiceEndpointArg)) {
            ++index;
        } else if (commandLine[index].find("://") != std::string::npos) {
            return commandLine[index];
        }
    }
    return {};
}

} // namespace vellora
