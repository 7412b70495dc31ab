#pragma once

#include "playback/LoadedTrack.h"
#include "track/TrackFiles.h"

#include <filesystem>
#include <string_view>

namespace vellora {

// A track folder, as the baker exports one, holds the four physics files and a track.json with the rules, the start,
// the world's time step and whether runs skip the start animation; docs/conformance.md describes it.

/// `description` is the text of a track.json. Throws FormatError.
LoadedTrack LoadTrackFolder(const TrackFiles& files, std::string_view description);
/// Throws std::runtime_error, or FormatError for damaged files.
LoadedTrack LoadTrackFolder(const std::filesystem::path& folder);

/// Throws std::runtime_error when one can't be read.
TrackFiles ReadTrackFiles(const std::filesystem::path& folder);

} // namespace vellora
