#pragma once

#include "engine/tasks/TaskScope.h"
#include "framework/IStartupComponent.h"
#include "services/backend/ServiceRegistry.h"
#include "services/phases/PhaseRequester.h"

namespace vellora {

struct GameConfig;

/// The start-up component that sets up the back end and then keeps its online status fresh. The game's very first
/// start does not get past it until the service has answered.
class Services final : public IStartupComponent {
public:
    static constexpr float OnlineCheckIntervalSecondsMin = 5;
    static constexpr float OnlineCheckIntervalSecondsMax = 10;
    static constexpr std::string_view ServiceEndpointArg = "-services";
    static constexpr std::string_view InitialStartKey = "InitialAppStart";

    /// The configuration is read by `Initialize`. `commandLine` may begin with the program's path.
    Services(ServiceEnvironment environment, CoreSystems& core, const GameConfig& config,
             std::vector<std::string> commandLine = {});

    /// The argument that follows "-services", in any case.
    static std::optional<std::string> TryGetServiceEndpointOverride(const std::vector<std::string>& commandLine);

    void Initialize() override;
    bool IsReady() const override;

    ServiceRegistry& Registry() { return registry; }
    /// These two throw before `Initialize`.
    IServiceBackend& Backend() const { return registry.ServiceBackend(); }
    const ServicesConfigSource& ServicesConfig() const { return registry.ServicesConfigSource(); }

private:
    ServicesConfigSource ReadConfig() const;
    engine::Task<> Start();
    engine::Task<> InitialOnlineCheck();
    engine::Task<> WaitUntilHealthy();
    engine::Task<> CheckOnlineStatus();
    float NextCheckInterval() const;

    const GameConfig& config;
    std::vector<std::string> commandLine;
    ServiceRegistry registry;
    PhaseRequester phases;
    bool hasFailed = false;
    engine::TaskScope tasks;
};

} // namespace vellora
