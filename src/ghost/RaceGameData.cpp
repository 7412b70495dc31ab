#include "ghost/RaceGameData.h"

#include "simulation/RaceEvents.h"
#include "simulation/SimulationState.h"

#include <fmt/core.h>

#include <algorithm>

namespace vellora {
namespace {

int32_t Thousandths(F64 value) {
    return DMath::TruncateToInt(value * DMath::THOUSAND);
}

/// A checkpoint that is passed again gets the new time, and any that were skipped get it too.
void RecordCheckpoint(std::vector<Racetime>& times, const CheckpointEvent& event) {
    const auto index = static_cast<size_t>(event.Checkpoint);
    times.resize(std::max(times.size(), index + 1), event.Time);
    times.at(index) = event.Time;
}

} // namespace

void RaceGameDataSingleRound::UpdateStatus(const SimulationState& current, const SimulationState& previous,
                                           const RaceEvents& events) {
    // The inputs end with the step that crosses the finish, and the figures with them, so that a ghost's replay gives
    // them again however many steps the game ran before it noticed the finish.
    if (previous.HasFinished()) {
        return;
    }
    DistanceMeters = DMath::TruncateToInt(current.SplineDistanceMeter);
    Result.MissedFlagCount = current.MissedFlagCount();
    if (previous.IsFlying && !current.IsFlying) {
        MaxJumpDistance = std::max(MaxJumpDistance, Thousandths(current.JumpDistance));
    }
    TopSpeed = std::max(TopSpeed, Thousandths(current.Speed()));
    if (events.Checkpoint) {
        RecordCheckpoint(CheckPointTimes, *events.Checkpoint);
    }
    if (events.GameFinished) {
        Result.Time = events.GameFinished->Time;
    }
    if (events.HasCrashed) {
        ++Crashes;
    }
}

std::string RaceGameDataSingleRound::ToString() const {
    return fmt::format(
        "RaceGameDataSingleRound: CheckPointTimes.Count={} Distance={} FinalTime={} TopSpeed={} MaxJumpDistance={}",
        CheckPointTimes.size(), DistanceMeters, Result.Time.ToString(), TopSpeed, MaxJumpDistance);
}

} // namespace vellora
