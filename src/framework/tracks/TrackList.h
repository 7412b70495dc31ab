#pragma once

#include "engine/localization/LocalizedString.h"
#include "framework/tracks/Track.h"

#include <filesystem>
#include <optional>

namespace vellora {

namespace engine {
class Localization;
} // namespace engine

/// An entry of the track list.
struct TrackIdentifier {
    /// The address of the track's scene, and of its `Course`.
    std::string TrackReference;
    Track TrackSoReference;
    std::string TrackName;
    engine::LocalizedString LocalizedTrackName;
    /// The address of a picture.
    std::string Thumbnail;
    bool IsUnderConstruction = false;
    /// Raced only in the tutorial, and not offered by the track selection.
    bool IsTutorial = false;
    /// The addresses of the challengers' ghost files, slowest first.
    std::vector<std::string> Challengers;

    std::string FullTrackName(const engine::Localization& localization) const;
};

/// The game's tracks, in the order in which they are shown. The baker writes it.
class TrackList {
public:
    static constexpr const char* Address = "TrackList";

    TrackList() = default;
    explicit TrackList(std::vector<TrackIdentifier> entries) : tracks(std::move(entries)) {}

    /// Reads the list of a content folder on each call. None, after one error line, when it is missing or damaged.
    static std::optional<TrackList> Shipped(const std::filesystem::path& content);
    static std::filesystem::path FileIn(const std::filesystem::path& content);
    /// The text of that file.
    std::string Serialize() const;

    const std::vector<TrackIdentifier>& TrackIdentifiers() const { return tracks; }
    std::vector<Track> AsTracks() const;
    std::vector<TrackVersionBundle> CreateAllTrackVersionBundles() const;
    /// Null when no track has exactly this name.
    const TrackIdentifier* FindIdentifierForTrackName(std::string_view trackName) const;

private:
    std::vector<TrackIdentifier> tracks;
};

} // namespace vellora
