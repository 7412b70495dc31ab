#pragma once

#include <string>
#include <string_view>

namespace vellora {

/// The facts about this build.
struct BuildInformation {
    static const int MajorVersion;
    static const int MinorVersion;
    static const int PatchVersion;

    static constexpr bool IsRetailBuild = VELLORA_RETAIL;
#ifdef NDEBUG
    static constexpr bool IsReleaseBuild = !IsRetailBuild;
#else
    static constexpr bool IsReleaseBuild = false;
#endif
    static constexpr bool IsDebugBuild = !IsRetailBuild && !IsReleaseBuild;

    static constexpr bool IsCdBuild() {
        return true;
    }
    static constexpr std::string_view Configuration() {
        return IsRetailBuild ? "Retail" : IsReleaseBuild ? "Release" : "Debug";
    }

    static std::string_view Branch();
    /// The commit's time, in ISO 8601 with its offset.
    static std::string_view Timestamp();
    static std::string_view Platform();
    static std::string_view Agent();
    /// Digits only: the pipeline's number, or the count of commits for a build made by hand.
    static std::string_view Pipeline();
    static std::string_view Hash();

    /// Major, minor, patch and pipeline.
    static std::string VersionString();
    static std::string ShortVersionString();
    static std::string GetBuildInformation();
    /// Does nothing in a retail build.
    static void LogBuildInformation();
};

} // namespace vellora
