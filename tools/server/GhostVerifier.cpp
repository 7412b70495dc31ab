#include "server/GhostVerifier.h"

#include "autopilot/Run.h"
#include "ghost/GhostDataPair.h"

namespace vellora::server {
namespace {

TrackList ReadTracks(const std::filesystem::path& content) {
    std::optional<TrackList> tracks = TrackList::Shipped(content);
    if (!tracks) {
        throw std::runtime_error("There is no track list in " + content.string());
    }
    return std::move(*tracks);
}

RaceResult Replay(LoadedTrack& track, const RaceGameData& race) {
    Run run(track, race.SkiSettings);
    for (const SimulationInput& input : race.Round.KeyEvents.GetKeyEvents()) {
        run.Step(input);
    }
    return run.Record().Result;
}

} // namespace

GhostVerifier::GhostVerifier(std::filesystem::path contentFolder)
    : content(std::move(contentFolder)), tracks(ReadTracks(content)) {}

GhostVerificationStatus GhostVerifier::Verify(const GhostDataPair& ghost) const {
    if (!CanReplay(ghost)) {
        return GhostVerificationStatus::Inconclusive;
    }
    if (!ghost.RaceData.SkiSettings.IsValid() || !ghost.Result().IsValid()) {
        return GhostVerificationStatus::Fail;
    }
    // Each replay loads its own track, since a collision world serves one thread.
    LoadedTrack track = LoadedTrack::Shipped(content, ghost.Track);
    const bool isTrue = ghost.Weather == track.Race().Weather && Replay(track, ghost.RaceData) == ghost.Result();
    return isTrue ? GhostVerificationStatus::Success : GhostVerificationStatus::Fail;
}

bool GhostVerifier::CanReplay(const GhostDataPair& ghost) const {
    const TrackIdentifier* track = tracks.FindIdentifierForTrackName(ghost.Track);
    return track && track->TrackSoReference.GetTrackVersionBundle() == ghost.TrackVersion &&
           ghost.Config == SimulationConfig::Standard() && ghost.RaceData.Round.KeyEvents.Count() <= MaxSteps;
}

} // namespace vellora::server
