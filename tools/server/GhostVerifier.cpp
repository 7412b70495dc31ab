#include "server/GhostVerifier.h"

#include "framework/tracks/RaceTracks.h"
#include "ghost/GhostDataPair.h"
#include "playback/Run.h"

#include <algorithm>

namespace vellora::server {
namespace {

TrackList ReadTracks(const std::filesystem::path& content) {
    std::optional<TrackList> tracks = TrackList::Shipped(content);
    if (!tracks) {
        throw std::runtime_error("There is no track list in " + content.string());
    }
    return std::move(*tracks);
}

bool IsOwnedBy(const PlayerInfo& player, const Uploader& uploader) {
    return player.Id == uploader.Id &&
           std::find(uploader.Names.begin(), uploader.Names.end(), player.Nick) != uploader.Names.end();
}

/// Records the run again as the race host did, which keeps no input after the finish. None when the skier finishes
/// before the last input.
std::optional<RaceGameDataSingleRound> Replay(LoadedTrack& track, const RaceGameData& race) {
    Run run(track, race.SkiSettings);
    for (const SimulationInput& input : race.Round.KeyEvents.GetKeyEvents()) {
        if (run.Frame().HasFinished()) {
            return std::nullopt;
        }
        run.Step(input);
    }
    return run.Record();
}

} // namespace

GhostVerifier::GhostVerifier(std::filesystem::path contentFolder)
    : content(std::move(contentFolder)), tracks(ReadTracks(content)) {}

GhostVerificationStatus GhostVerifier::Verify(const GhostDataPair& ghost, const Uploader& uploader) const {
    if (!CanReplay(ghost)) {
        return GhostVerificationStatus::Inconclusive;
    }
    const RaceGameData& race = ghost.RaceData;
    if (!IsOwnedBy(race.PlayerInfo, uploader) || !race.SkiSettings.IsValid() || !ghost.Result().IsValid()) {
        return GhostVerificationStatus::Fail;
    }
    // Each replay loads its own track, since a collision world serves one thread.
    LoadedTrack track = LoadShippedTrack(content, ghost.Track);
    // The replay records the same inputs, so the rounds are equal exactly when all their figures are.
    const bool isTrue = ghost.Weather == track.Race().Weather && Replay(track, race) == race.Round;
    return isTrue ? GhostVerificationStatus::Success : GhostVerificationStatus::Fail;
}

bool GhostVerifier::CanReplay(const GhostDataPair& ghost) const {
    const TrackIdentifier* track = tracks.FindIdentifierForTrackName(ghost.Track);
    return track && track->TrackSoReference.GetTrackVersionBundle() == ghost.TrackVersion &&
           ghost.Config == SimulationConfig::Standard() && ghost.RaceData.Round.KeyEvents.Count() <= MaxSteps;
}

} // namespace vellora::server
