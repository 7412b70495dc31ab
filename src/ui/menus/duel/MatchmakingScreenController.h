#pragma once

#include "engine/scene/Component.h"
#include "framework/phases/GamePhase.h"

namespace vellora {

struct TrackIdentifier;
struct TrackLoadResult;

/// Leads into a competitive race: a search of fixed length, and then the opponent's presentation while the track
/// loads. It must stay enabled through both.
class MatchmakingScreenController final : public engine::Component {
public:
    /// `track` is an entry of the track list.
    MatchmakingScreenController(const TrackIdentifier& track, GamePhase presentation)
        : nextTrack(track), presentOpenentPhase(presentation) {}

    void CancelSearchForOpponent();
    /// The presentation has been played.
    void NotifyIntroFinished();

    /// In real time.
    float dummyWaitSeconds = 2;

private:
    void OnEnable() override;
    engine::Task<> FindOpponent();
    engine::Task<> SetIntroFinishedNextFrame();
    void OnLoadFinsihed(const TrackLoadResult& result);
    void TryContinueToGame() const;

    const TrackIdentifier& nextTrack;
    GamePhase presentOpenentPhase;
    bool hasIntroFinished = false;
    bool hasLoadFinished = false;
    engine::TaskHandle FindOpponentRoutine;
};

} // namespace vellora
