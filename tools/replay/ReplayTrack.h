#pragma once

#include "collision/RigidPhysicsManager.h"
#include "simulation/Parameters.h"
#include "track/TrackFiles.h"

#include <filesystem>

namespace vellora::replay {

/// A track that is ready to be raced without the game.
struct ReplayTrack {
    RigidPhysicsManager World{DMath::ZERO};
    vellora::Parameters Parameters;
    bool SkipStartAnimation = false;

    /// `description` is the text of a track.json. Throws FormatError.
    ReplayTrack(const TrackFiles& files, std::string_view description);
    /// From the four physics files and the track.json in a folder. Throws std::runtime_error.
    explicit ReplayTrack(const std::filesystem::path& folder);
};

/// Throws std::runtime_error when one can't be read.
TrackFiles ReadTrackFiles(const std::filesystem::path& folder);

} // namespace vellora::replay
