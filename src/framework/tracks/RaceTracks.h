#pragma once

#include "playback/LoadedTrack.h"

#include <filesystem>
#include <string_view>

namespace vellora {

struct Track;

/// A race on the track under the standard rules, in the sun, before its physics files are loaded.
Parameters StandardRace(const Track& track);
/// Throws FormatError for damaged files.
LoadedTrack LoadTrack(const Track& track, const TrackFiles& files);
/// A track of a content folder, in the versions that its list names. Throws std::runtime_error when it is not there.
LoadedTrack LoadShippedTrack(const std::filesystem::path& content, std::string_view trackName);

} // namespace vellora
