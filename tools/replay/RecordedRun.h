#pragma once

#include "base/Bytes.h"
#include "simulation/SimulationInput.h"
#include "simulation/SkiSettings.h"

#include <filesystem>
#include <vector>

namespace vellora::replay {

/// All that a player contributes to a run.
struct RecordedRun {
    struct Step {
        /// What the world's step counter shows.
        int32_t Number = 0;
        SimulationInput Input;

        bool operator==(const Step&) const = default;
    };

    SkiSettings Ski;
    std::vector<Step> Steps;

    // These throw FormatError.
    /// The line `ski Carve Grip Speed`, then for each step `number analog digital throttle jump quickCheckpoint
    /// rewindFrames respawn`.
    static RecordedRun FromInputList(std::string_view text);
    static RecordedRun FromGhost(ByteView file);

    /// A file that ends in ".ghost" as a ghost, any other as an input list. Throws std::runtime_error.
    static RecordedRun Read(const std::filesystem::path& file);
};

} // namespace vellora::replay
