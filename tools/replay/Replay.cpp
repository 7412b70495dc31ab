#include "replay/Replay.h"

#include "base/LittleEndian.h"

#include <fmt/format.h>

namespace vellora::replay {
namespace {

/// Lays values out as a list of integers.
template <size_t Count>
class NumberList {
public:
    template <typename... Values>
    explicit NumberList(const Values&... values) {
        (Add(values), ...);
    }

    std::array<int64_t, Count> Numbers{};

private:
    void Add(int64_t value) { Numbers.at(count++) = value; }
    void Add(SkierStatus status) { Add(int64_t(status)); }
    void Add(F64 value) { Add(value.Raw); }
    void Add(const DVector3& v) {
        for (const F64 component : {v.X, v.Y, v.Z}) {
            Add(component);
        }
    }
    void Add(const DQuaternion& q) {
        for (const F64 component : {q.X, q.Y, q.Z, q.W}) {
            Add(component);
        }
    }

    size_t count = 0;
};

/// 32-bit FNV-1a.
uint32_t HashFrame(const SimulationState& frame) {
    uint32_t hash = 2166136261;
    for (const int64_t number : FrameNumbers(frame)) {
        for (const uint8_t byte : ToLittleEndian(number)) {
            hash = (hash ^ byte) * 16777619;
        }
    }
    return hash;
}

std::string DescribeEvents(const RaceEvents& events) {
    std::vector<std::string> words;
    if (events.HasCrashed) {
        words.emplace_back("crash");
    }
    if (const auto& missed = events.FlagMissed) {
        words.push_back(fmt::format("missed:{}:{:d}", missed->FlagNum, missed->IsLeftFlag));
    }
    if (const auto& hit = events.FlagHit) {
        words.push_back(fmt::format("hit:{}:{:d}:{:d}:{}", hit->FlagNumber, hit->IsLeftFlag, hit->IsOnLeftSideOfFlag,
                                    int(hit->FlagHitType)));
    }
    if (const auto& finish = events.GameFinished) {
        words.push_back(fmt::format("finish:{}", finish->Time.TotalMilliseconds));
    }
    if (const auto& checkpoint = events.Checkpoint) {
        words.push_back(fmt::format("checkpoint:{}:{}", checkpoint->Checkpoint, checkpoint->Time.TotalMilliseconds));
    }
    if (const auto& jump = events.Jump) {
        words.push_back(fmt::format("jump:{:d}:{}", jump->IsFlying, jump->JumpDistance.Raw));
    }
    return words.empty() ? "-" : fmt::format("{}", fmt::join(words, ","));
}

std::string TraceLine(int32_t step, const SimulationState& f, const RaceEvents& events) {
    const NumberList<17> line(step, f.SkierStatus, f.Position, f.Velocity, f.Rotation, f.SplineDistanceMeter,
                              f.CurrentFlagPair, f.PassedFlagCount, f.CurrentCheckpoint, HashFrame(f));
    return fmt::format("{} {}\n", fmt::join(line.Numbers, " "), DescribeEvents(events));
}

std::string DescribeRecord(const RaceGameDataSingleRound& record) {
    std::string checkpointTimes;
    for (const Racetime time : record.CheckPointTimes) {
        checkpointTimes += fmt::format(" {}", time.TotalMilliseconds);
    }
    return fmt::format("timeMs {}\nmissedGates {}\ncrashes {}\ndistanceMeters {}\nmaxJumpDistance {}\ntopSpeed {}\n"
                       "checkpointTimesMs{}\n",
                       record.Result.Time.TotalMilliseconds, record.Result.MissedFlagCount, record.Crashes,
                       record.DistanceMeters, record.MaxJumpDistance, record.TopSpeed, checkpointTimes);
}

} // namespace

Replay::Replay(ReplayTrack& track, const SkiSettings& ski)
    : world(track.World), simulation(track.Parameters, track.World, ski) {
    simulation.StartGame(track.SkipStartAnimation);
}

SimulationState Replay::Step(const RecordedRun::Step& step) {
    world.StepCounter = step.Number;
    const SimulationState frame = simulation.Step(step.Input, world);
    record.UpdateStatus(frame, simulation.PreviousFrame(), simulation.CurrentEvents);
    return frame;
}

std::array<int64_t, 42> FrameNumbers(const SimulationState& f) {
    return NumberList<42>(f.Rotation, f.Position, f.Velocity, f.RotationalVelocity, f.GroundPosition, f.GroundNormal,
                          f.GroundForward, f.LiftOffPoint, f.JumpDistance, f.Lean, f.Height, f.LandingTime,
                          f.SplineDistanceMeter, f.BigJumpSupressTime, f.JumpSuppressTime, f.CurrentFlagPair,
                          f.PassedFlagCount, f.CurrentCheckpoint, f.SkierStatus, f.IsFlying, f.LandingFlat,
                          f.LandingPointFound, f.WasBeamed, f.LandedAfterBigJump, f.IsOutsideTrack)
        .Numbers;
}

std::string TraceRun(ReplayTrack& track, const RecordedRun& run) {
    Replay replay(track, run.Ski);
    std::string trace;
    for (const RecordedRun::Step& step : run.Steps) {
        const SimulationState frame = replay.Step(step);
        trace += TraceLine(step.Number, frame, replay.Simulation().CurrentEvents);
    }
    return trace;
}

std::string ResultOfRun(ReplayTrack& track, const RecordedRun& run) {
    Replay replay(track, run.Ski);
    for (const RecordedRun::Step& step : run.Steps) {
        replay.Step(step);
    }
    return DescribeRecord(replay.Record());
}

} // namespace vellora::replay
