#pragma once

#include "engine/tasks/Task.h"

#include <string>

namespace vellora {

class IPlayFabClientApi;
class IServiceBackend;

enum class ComplianceResult { Compliant, PolicyAgreementRequired, UpdateRequired };

/// Decides whether the player may play: on this version, and with the policy agreed to so far. Only a service that
/// answers can say no.
class ComplianceChecker {
public:
    ComplianceChecker(IPlayFabClientApi& api, const IServiceBackend& backend, std::string installedVersion)
        : api(api), backend(backend), installedVersion(std::move(installedVersion)) {}

    /// The minimum version binds only builds from the delivery pipeline.
    engine::Task<ComplianceResult> Check(bool isCdBuild, bool isDeveloperOfflineMode) const;

private:
    bool CheckInstalledVersion(std::string_view minimumVersion) const;
    engine::Task<bool> NeedsAgreement(std::string policyDateText) const;

    IPlayFabClientApi& api;
    const IServiceBackend& backend;
    std::string installedVersion;
};

} // namespace vellora
