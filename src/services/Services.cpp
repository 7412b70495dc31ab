/*
 * Brings the online services up and then polls their status. Initialize starts the Start task,
 * which reads the configuration, registers a mock or default back end, makes the first-launch
 * check, initialises the back end and launches the polling loop, in that order. Meanwhile IsReady
 * tells the start-up whether it may go on.
 */
#include "services/Services.h"

#include "base/Console.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Random.h"
#include "engine/tasks/Waits.h"
#include "framework/config/GameConfig.h"
#include "framework/phases/Phases.h"
#include "framework/util/StringExtensions.h"
#include "services/backend/ServiceBackendFactory.h"
#include "services/backend/rest/ServerProof.h"

namespace vellora {
namespace {

constexpr GamePhase PhaseForOffline = Phases::Popup::Offline;
constexpr GamePhase PhaseForOnline = Phases::Popup::Idle;

} // namespace

// The registry is declared before the tasks, so it is already built when they take its scheduler.
// The environment itself has been moved from by then.
Services::Services(ServiceEnvironment environment, CoreSystems& core, const GameConfig& config,
                   std::vector<std::string> commandLine)
    : config(config), commandLine(std::move(commandLine)), registry(std::move(environment)), phases(core),
      tasks(registry.Environment().Scheduler) {}

std::optional<std::string> Services::TryGetServiceEndpointOverride(const std::vector<std::string>& commandLine) {
    // Stops one short of the end, so a trailing "-services" without a value is ignored. Of
    // several, the first wins.
    for (std::size_t index = 0; index + 1 < commandLine.size(); ++index) {
        if (StringExtensions::EqualsIgnoreCase(commandLine[index], ServiceEndpointArg)) {
            return commandLine[index + 1];
        }
    }
    return std::nullopt;
}

void Services::Initialize() {
    tasks.Start(Start());
}

bool Services::IsReady() const {
    // A failed start counts as ready, or the game would wait forever. The registry is asked first
    // because Backend throws while none is registered.
    return hasFailed || (registry.HasServiceBackend() && Backend().IsReady());
}

ServicesConfigSource Services::ReadConfig() const {
    return {
        .StartupConfig = {TryGetServiceEndpointOverride(commandLine).value_or(config.ServiceDiscoveryEndpoint.Value()),
                          ServerSecretOfEnvironment()},
        .GoogleClientId = config.GoogleClientId.Value(),
        .AppleClientId = config.AppleClientId.Value(),
        .GoogleAuthorizationEndpoint = config.GoogleAuthorizationEndpoint.Value(),
        .AppleAuthorizationEndpoint = config.AppleAuthorizationEndpoint.Value(),
        .DisableSslCertificateCheck = config.DisableSslCertificateCheck.BoolValue(),
        .InternalCertificateThumbprint = config.InternalCertificateThumbprint.Value(),
        .OfficialCertificateThumbprint = config.OfficialCertificateThumbprint.Value()};
}

engine::Task<> Services::Start() {
    try {
        registry.InitDefault(ReadConfig());
        registry.RegisterServiceBackend(config.UseMockBackend.BoolValue()
                                            ? ServiceBackendFactory::CreateMock(registry)
                                            : ServiceBackendFactory::CreateDefault(registry));
        // Runs between registration and Init: it needs the back end for its health checks, and on
        // a first launch Init waits until the check is over.
        co_await InitialOnlineCheck();
        Backend().Init();
        tasks.Start(CheckOnlineStatus());
    } catch (...) {
        Console::ReportCurrentException("the start of the online services");
        hasFailed = true;
    }
}

engine::Task<> Services::InitialOnlineCheck() {
    engine::Preferences& preferences = registry.Environment().Preferences;
    // Without a server named, as when the game is started without vellora-launch, none could ever answer: the game
    // plays offline, and a later start with a server makes this first check then.
    if (preferences.HasKey(InitialStartKey) ||
        StringExtensions::IsNullOrWhiteSpace(registry.ServicesConfigSource().StartupConfig.Endpoint)) {
        co_return;
    }
    // Remembered so that the popup phases come in pairs: after a failed check the offline phase is
    // requested, and the idle one follows once the service answers. A healthy start requests
    // neither.
    const bool wasHealthy = co_await Backend().PerformHealthCheck();
    if (!config.DeveloperOfflineMode.BoolValue()) {
        if (!wasHealthy) {
            phases.Request(PhaseForOffline);
        }
        co_await WaitUntilHealthy();
    }
    if (!wasHealthy) {
        phases.Request(PhaseForOnline);
    }
    // Stored only at the end, so a first launch that is closed while waiting makes the check again
    // next time.
    preferences.SetInt(InitialStartKey, 1);
}

// Checks at once and pauses only after a failed check.
engine::Task<> Services::WaitUntilHealthy() {
    while (true) {
        const bool isHealthy = co_await Backend().PerformHealthCheck();
        if (isHealthy) {
            co_return;
        }
        co_await engine::RealSeconds(NextCheckInterval());
    }
}

engine::Task<> Services::CheckOnlineStatus() {
    while (true) {
        Backend().UpdateOnlineStatus();
        co_await engine::Seconds(NextCheckInterval());
    }
}

float Services::NextCheckInterval() const {
    // A fresh random pause of 5 to 10 seconds for each round keeps many clients from asking in
    // step.
    return registry.Environment().Random.Range(OnlineCheckIntervalSecondsMin, OnlineCheckIntervalSecondsMax);
}

} // namespace vellora
