#pragma once

#include "framework/phases/GamePhase.h"

namespace vellora {

struct TrackIdentifier;
struct TrackLoadResult;

/// Requests the phase now or, while its machine is in a transition, as soon as that has ended.
void QueuePhase(GamePhase phase);

/// Loads the track behind the loading screen and enters it for a quick race.
void LoadQuickRace(const TrackIdentifier& track);

/// The end of a track's load: into the track, or back to the main menu with a word on the failure.
void OnTrackLoadFinished(const TrackLoadResult& result);

} // namespace vellora
