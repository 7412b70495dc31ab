#pragma once

#include "engine/tasks/TaskScope.h"
#include "framework/IStartupComponent.h"
#include "services/phases/PhaseRequester.h"

namespace vellora {

class ServiceRegistry;
struct GameConfig;

/// Holds start-up, behind the policy or the update pop-up, until the player may play.
class ComplianceCheckComponent final : public IStartupComponent {
public:
    ComplianceCheckComponent(ServiceRegistry& registry, CoreSystems& core, const GameConfig& config);

    void Initialize() override { Check(); }
    /// Once true, it stays so.
    bool IsReady() const override { return isReady; }

    /// Starts the check. The policy screen calls it again after the player has agreed.
    void Check();

private:
    engine::Task<> RunCheck();

    ServiceRegistry& registry;
    const GameConfig& config;
    PhaseRequester phases;
    bool isReady = false;
    engine::TaskScope tasks;
};

} // namespace vellora
