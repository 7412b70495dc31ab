/*
 * Scales a time of day to the length of a named track and evaluates the timeline there.
 */
#include "framework/scene/PlayableExtensions.h"

#include "framework/util/StringExtensions.h"

namespace vellora::PlayableExtensions {

double GetTrackDurationSeconds(const engine::TimelinePlayer* player, std::string_view trackName) {
    if (player) {
        for (const engine::TimelineTrack& track : player->Tracks) {
            if (StringExtensions::EqualsIgnoreCase(track.Name, trackName)) {
                return track.Duration;
            }
        }
    }
    return 0;
}

void SetTimeOfDay(engine::TimelinePlayer* player, engine::TimeSpan time, double trackDurationSeconds) {
    using namespace std::chrono;
    if (player) {
        // The quotient is the fraction of a day: 18:00 is 64800 of 86400 seconds, or 0.75, which
        // puts a 24 second track at 18.
        player->Position = duration<double>(duration_cast<seconds>(time)) / days(1) * trackDurationSeconds;
        player->Evaluate();
    }
}

void SetTimeOfDay(engine::TimelinePlayer* player, std::string_view trackName, engine::TimeSpan time) {
    // An unknown track has duration 0, which sends the timeline to its start.
    SetTimeOfDay(player, time, GetTrackDurationSeconds(player, trackName));
}

} // namespace vellora::PlayableExtensions
