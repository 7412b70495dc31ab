/*
 * Compares the title's minimum version and policy date with the installed version and the player's
 * recorded agreement. The version is settled first, so a player who must update is not asked about
 * the policy. When the service is offline, not connected or gives no title data, the result is
 * Compliant.
 */
#include "services/backend/ComplianceChecker.h"

#include "framework/util/StringExtensions.h"
#include "services/backend/IServiceBackend.h"
#include "services/backend/hosted/HostedKeys.h"
#include "services/backend/hosted/IPlayFabClientApi.h"

#include <charconv>

namespace vellora {
namespace {

/// Compares part by part, and a missing part is lower than any other: 1.2 comes before 1.2.0.
using Version = std::vector<int>;

std::optional<Version> ParseVersion(std::string_view text) {
    text = StringExtensions::Trim(text);
    Version version;
    // The `<=` allows one more round at the very end, so "1.2." yields an empty last part and is
    // refused, as is an empty text.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('.', start), text.size());
        int& part = version.emplace_back();
        const auto [stop, error] = std::from_chars(text.data() + start, text.data() + end, part);
        // `from_chars` stops quietly at the first character that is no digit, so "2b" is caught by
        // comparing `stop`. It also accepts a minus sign, hence the test for negative parts.
        if (error != std::errc{} || stop != text.data() + end || part < 0) {
            return std::nullopt;
        }
        start = end + 1;
    }
    return version.size() >= 2 && version.size() <= 4 ? std::optional(version) : std::nullopt;
}

engine::DateTime AgreementDate(const UserDataResult& userData) {
    const auto agreement = userData.Data.find(HostedKeys::PolicyAgreement);
    if (agreement == userData.Data.end()) {
        // No agreement, like an unreadable one below, counts as the earliest date, which lies
        // before any later policy date.
        return engine::MinDateTime;
    }
    return engine::ParseIso8601(agreement->second.Value).value_or(engine::MinDateTime);
}

} // namespace

engine::Task<ComplianceResult> ComplianceChecker::Check(bool isCdBuild, bool isDeveloperOfflineMode) const {
    if (!backend.IsOnline() || !api.IsConnected()) {
        co_return ComplianceResult::Compliant;
    }
    const IPlayFabClientApi::Keys keys{HostedKeys::LatestPolicy, HostedKeys::RequiredMinimumVersion};
    const auto title = co_await api.GetTitleData(keys);
    if (!title) {
        co_return ComplianceResult::Compliant;
    }
    const auto minimum = title->Data.find(HostedKeys::RequiredMinimumVersion);
    if (isCdBuild && minimum != title->Data.end() && !CheckInstalledVersion(minimum->second)) {
        co_return ComplianceResult::UpdateRequired;
    }
    const auto policy = title->Data.find(HostedKeys::LatestPolicy);
    if (policy == title->Data.end()) {
        co_return ComplianceResult::Compliant;
    }
    const bool needsAgreement = co_await NeedsAgreement(policy->second);
    co_return needsAgreement && !isDeveloperOfflineMode ? ComplianceResult::PolicyAgreementRequired
                                                        : ComplianceResult::Compliant;
}

bool ComplianceChecker::CheckInstalledVersion(std::string_view minimumVersion) const {
    const std::optional<Version> minimum = ParseVersion(minimumVersion);
    const std::optional<Version> installed = ParseVersion(installedVersion);
    // Parts compare as numbers: an installed 1.9 is below a minimum of 1.10, although as text it
    // would sort after it.
    return minimum && (!installed || *minimum <= *installed);
}

// Takes the text by value because it is read after the `co_await`, when a caller's string might be
// gone.
engine::Task<bool> ComplianceChecker::NeedsAgreement(std::string policyDateText) const {
    const IPlayFabClientApi::Keys keys{HostedKeys::PolicyAgreement};
    const auto userData = co_await api.GetUserData(keys);
    const std::optional<engine::DateTime> policyDate = engine::ParseIso8601(policyDateText);
    // An agreement dated exactly as the policy is enough. Without user data or a readable policy
    // date, no agreement is asked for.
    co_return userData&& policyDate&& AgreementDate(*userData.Result) < *policyDate;
}

} // namespace vellora
