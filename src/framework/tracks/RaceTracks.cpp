/*
 * Builds what a race needs from a track's description and its physics files. LoadShippedTrack
 * looks the name up in the content folder's list, fetches the files through the manager and hands
 * both to LoadTrack, which adds the standard race parameters.
 */
#include "framework/tracks/RaceTracks.h"

#include "framework/tracks/TrackList.h"
#include "framework/tracks/resources/Manager.h"
#include "track/TrackFiles.h"

#include <fmt/format.h>

#include <stdexcept>

namespace vellora {

Parameters StandardRace(const Track& track) {
    return {.Config = SimulationConfig::Standard(),
            .TrackName = track.TrackName,
            .TrackCheckpoints = track.Checkpoints,
            .TrackStartSplinePos = track.SplineStartPos,
            .TrackStartSpeed = track.StartSpeed,
            .Weather = Weather::SUN};
}

LoadedTrack LoadTrack(const Track& track, const TrackFiles& files) {
    return {files, StandardRace(track)};
}

LoadedTrack LoadShippedTrack(const std::filesystem::path& content, std::string_view trackName) {
    // An unusable list becomes an empty one, so it ends in the same exception as an unknown name.
    const TrackList tracks = TrackList::Shipped(content).value_or(TrackList());
    const TrackIdentifier* identifier = tracks.FindIdentifierForTrackName(trackName);
    if (!identifier) {
        throw std::runtime_error(fmt::format("{} has no track {}", content.string(), trackName));
    }
    // The identifier points into `tracks`, which must therefore outlive this call.
    return LoadTrack(identifier->TrackSoReference,
                     VersionedResources::Manager(content, tracks).GetTrackFiles(trackName));
}

} // namespace vellora
