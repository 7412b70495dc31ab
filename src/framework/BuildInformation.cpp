/*
 * Passes on the constants of BuildFacts and formats them into version strings and a one-line
 * report for the log.
 */
#include "framework/BuildInformation.h"

#include "framework/BuildFacts.h"
#include "framework/logging/Log.h"

namespace vellora {

// Defined here so that code that includes the header does not also include BuildFacts.h; it cannot
// use these three as compile-time constants.
const int BuildInformation::MajorVersion = BuildFacts::MajorVersion;
const int BuildInformation::MinorVersion = BuildFacts::MinorVersion;
const int BuildInformation::PatchVersion = BuildFacts::PatchVersion;

std::string_view BuildInformation::Branch() {
    return BuildFacts::Branch;
}

std::string_view BuildInformation::Timestamp() {
    return BuildFacts::Timestamp;
}

std::string_view BuildInformation::Platform() {
    return BuildFacts::Platform;
}

std::string_view BuildInformation::Agent() {
    return BuildFacts::Agent;
}

std::string_view BuildInformation::Pipeline() {
    return BuildFacts::Pipeline;
}

std::string_view BuildInformation::Hash() {
    return BuildFacts::Hash;
}

std::string BuildInformation::VersionString() {
    return fmt::format("{}.{}", ShortVersionString(), Pipeline());
}

std::string BuildInformation::ShortVersionString() {
    return fmt::format("{}.{}.{}", MajorVersion, MinorVersion, PatchVersion);
}

std::string BuildInformation::GetBuildInformation() {
    // The arguments fill the braces in order, so text and list must change together. The first "#"
    // precedes the hash, the second the pipeline.
    return fmt::format("Build Information ({}-{}): [Branch: {} #{} - Committed at {} - Built on {} pipeline #{}]",
                       Platform(), Configuration(), Branch(), Hash(), Timestamp(), Agent(), Pipeline());
}

void BuildInformation::LogBuildInformation() {
    Korvel::Log::Info(GetBuildInformation());
}

} // namespace vellora
