#pragma once

#include "engine/animation/Timeline.h"
#include "engine/platform/DateTime.h"

/// For timelines with a track that stands for one whole day. A null player gives 0 or is left alone.
namespace vellora::PlayableExtensions {

/// Of the first track of that name, ignoring case; 0 when there is none.
double GetTrackDurationSeconds(const engine::TimelinePlayer* player, std::string_view trackName);

/// Moves the timeline to that time, counted in whole seconds from the first midnight, and evaluates it.
void SetTimeOfDay(engine::TimelinePlayer* player, engine::TimeSpan time, double trackDurationSeconds);
void SetTimeOfDay(engine::TimelinePlayer* player, std::string_view trackName, engine::TimeSpan time);

} // namespace vellora::PlayableExtensions
