#pragma once

#include "ghost/KeyEventStream.h"
#include "ghost/PlayerInfo.h"
#include "simulation/RaceResult.h"
#include "simulation/SkiSettings.h"

namespace vellora {

struct RaceEvents;
struct SimulationState;

/// One run: its inputs, and the statistics that they led to. A rewind lowers neither the maxima nor the crash count;
/// nothing after the finish changes them.
struct RaceGameDataSingleRound {
    /// By checkpoint; the last is the finish.
    std::vector<Racetime> CheckPointTimes;
    KeyEventStream KeyEvents;
    /// Its time is zero until the finish.
    RaceResult Result;
    int32_t Crashes = 0;
    /// Along the lane, at the latest step.
    int32_t DistanceMeters = 0;
    /// Millimetres.
    int32_t MaxJumpDistance = 0;
    /// Millimetres per second.
    int32_t TopSpeed = 0;

    /// To be called after each step, with the newest two frames and that step's events. A step from a finished frame
    /// changes nothing.
    void UpdateStatus(const SimulationState& current, const SimulationState& previous, const RaceEvents& events);

    /// Lower is better.
    uint64_t GetResultSortKey() const { return Result.GetSortKeyUnchecked(); }
    std::string ToString() const;

    bool operator==(const RaceGameDataSingleRound&) const = default;
};

/// One skier's race record.
struct RaceGameData {
    RaceGameDataSingleRound Round;
    vellora::PlayerInfo PlayerInfo;
    vellora::SkiSettings SkiSettings;

    RaceGameData() = default;
    RaceGameData(vellora::PlayerInfo player, vellora::SkiSettings ski)
        : PlayerInfo(std::move(player)), SkiSettings(std::move(ski)) {}

    void ResetCurrentRound() { Round = {}; }

    int GetCrashes() const { return Round.Crashes; }
    int GetMaxJumpDistance() const { return Round.MaxJumpDistance; }
    int GetTopSpeed() const { return Round.TopSpeed; }
    int GetTotalDistance() const { return Round.DistanceMeters; }
    std::string ToString() const { return Round.ToString(); }

    bool operator==(const RaceGameData&) const = default;
};

} // namespace vellora
