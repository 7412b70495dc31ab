/*
 * Runs the compliance check as a task and turns its result into either readiness or a request for
 * a phase. Check can be called repeatedly, and each run builds its own checker.
 */
#include "services/phases/ComplianceCheckComponent.h"

#include "base/Console.h"
#include "framework/BuildInformation.h"
#include "framework/config/GameConfig.h"
#include "framework/phases/Phases.h"
#include "services/backend/ComplianceChecker.h"
#include "services/backend/ServiceRegistry.h"

namespace vellora {

ComplianceCheckComponent::ComplianceCheckComponent(ServiceRegistry& registry, CoreSystems& core,
                                                   const GameConfig& config)
    : registry(registry), config(config), phases(core), tasks(registry.Environment().Scheduler) {}

void ComplianceCheckComponent::Check() {
    tasks.Start(RunCheck());
}

engine::Task<> ComplianceCheckComponent::RunCheck() {
    // Stands if the check throws, since the assignment below is then not reached: the error is
    // reported and start-up goes on as if compliant.
    ComplianceResult result = ComplianceResult::Compliant;
    try {
        const ComplianceChecker checker(registry.PlayFabClientApi(), registry.ServiceBackend(),
                                        BuildInformation::VersionString());
        result = co_await checker.Check(BuildInformation::IsCdBuild(), config.DeveloperOfflineMode.BoolValue());
    } catch (...) {
        Console::ReportCurrentException("the compliance check");
    }
    // Two of the cases leave isReady alone, so a waiting start-up goes on waiting until a later
    // run finds the player compliant.
    switch (result) {
        case ComplianceResult::Compliant: isReady = true; break;
        case ComplianceResult::PolicyAgreementRequired: phases.Request(Phases::Account::NewPolicy); break;
        case ComplianceResult::UpdateRequired: phases.Request(Phases::Popup::RequiredUpdate); break;
    }
}

} // namespace vellora
