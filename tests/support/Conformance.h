#pragma once

#include "support/TestFolders.h"

#include <array>
#include <string>

namespace vellora::test {

/// The files that docs/conformance.md describes.
inline std::filesystem::path ConformanceFolder() {
    return TestDataFolder() / "conformance";
}

inline std::filesystem::path ConformanceTrackFolder() {
    return ConformanceFolder() / "track";
}

inline constexpr std::array ConformanceRuns{"clean", "gates", "jump", "crash_rewind", "crash_respawn", "other_ski"};

/// `extension` is "inputs.txt", "ghost", "result.txt" or "trace.md5".
inline std::filesystem::path ConformanceRunFile(const std::string& run, const std::string& extension) {
    return ConformanceFolder() / "runs" / (run + "." + extension);
}

} // namespace vellora::test
