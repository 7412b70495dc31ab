/*
 * Advances one position shared by all tracks and applies the bound ones at it.
 */
#include "engine/animation/Timeline.h"

namespace vellora::engine {

void TimelinePlayer::Evaluate() const {
    for (const TimelineTrack& track : Tracks) {
        if (track.Binding) {
            track.Apply(*track.Binding, Position);
        }
    }
}

void TimelinePlayer::OnFrame() {
    if (playing) {
        Position += GetTime().Delta;
        // Decided before `Evaluate`, so the frame that passes the end still applies the tracks
        // once.
        playing = std::any_of(Tracks.begin(), Tracks.end(),
                              [this](const TimelineTrack& track) { return Position < track.Duration; });
        Evaluate();
    }
}

} // namespace vellora::engine
