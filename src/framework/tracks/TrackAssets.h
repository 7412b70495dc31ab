#pragma once

#include "framework/tracks/TrackList.h"

namespace vellora {

namespace engine {
class Assets;
} // namespace engine

/// Makes the tracks of a content folder loadable: the `TrackList` at its own address, and for each entry the `Course`
/// at its TrackReference, its flag as an `engine::Image` and its challengers' ghost files as texts.
void RegisterTrackAssets(engine::Assets& assets, const TrackList& tracks, const std::filesystem::path& content);

// Where these lie below the content folder.
inline constexpr const char* CourseFolder = "tracks";
std::filesystem::path CourseLocation(std::string_view trackName);
std::filesystem::path ChallengerLocation(std::string_view address);

} // namespace vellora
