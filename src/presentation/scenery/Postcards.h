#pragma once

#include <filesystem>

namespace vellora {

namespace engine {
class Assets;
} // namespace engine

class TrackList;

/// Where vellora-postcards keeps the picture of a track, below the content folder.
std::filesystem::path PostcardLocation(std::string_view trackName);

/// Makes each track's picture, 16 wide by 10 high, loadable as a `Texture` at its entry's `Thumbnail`.
void RegisterPostcards(engine::Assets& assets, const TrackList& tracks, const std::filesystem::path& content);

} // namespace vellora
