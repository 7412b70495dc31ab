/*
 * Plays a recorded run on a loaded track and describes it as text, either with a line after each
 * step or with the record at the end. Both functions create a Run of their own with the recorded
 * skis and feed it the steps in order. Quantities such as position and jump distance are written
 * as numbers without units, so that traces can be compared as text.
 */
#include "replay/Replay.h"

#include "base/Fnv1a.h"
#include "playback/FrameNumbers.h"
#include "playback/Run.h"

#include <fmt/format.h>

namespace vellora::replay {
namespace {

/// Part of each trace line, so it never changes.
uint32_t HashFrame(const SimulationState& frame) {
    Fnv1a32 hash;
    return AddFrame(hash, frame).Value();
}

// The events appear in a fixed order, joined by commas, whatever order they happened in: a crash
// and a missed left flag 7 in one step give "crash,missed:7:1". A step without events gives "-",
// so the last column is never empty.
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
    // Seven single values, two vectors of three and a rotation of four make the 17 numbers. The
    // count has to change along with the fields.
    const NumberList<17> line(step, f.SkierStatus, f.Position, f.Velocity, f.Rotation, f.SplineDistanceMeter,
                              f.CurrentFlagPair, f.PassedFlagCount, f.CurrentCheckpoint, HashFrame(f));
    return fmt::format("{} {}\n", fmt::join(line.Numbers, " "), DescribeEvents(events));
}

// Each checkpoint time brings its own leading space, so times of 1200 and 2500 give
// "checkpointTimesMs 1200 2500", and a run without any gives the bare label.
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

std::string TraceRun(LoadedTrack& track, const RecordedRun& run) {
    Run replay(track, run.Ski);
    std::string trace;
    for (const RecordedRun::Step& step : run.Steps) {
        // CurrentEvents is read straight after the step, before the next one can change it.
        const SimulationState frame = replay.StepAt(step.Number, step.Input);
        trace += TraceLine(step.Number, frame, replay.Simulation().CurrentEvents);
    }
    return trace;
}

// Takes the same steps as TraceRun but drops the frames, since only the record that has built up
// by the end is wanted.
std::string ResultOfRun(LoadedTrack& track, const RecordedRun& run) {
    Run replay(track, run.Ski);
    for (const RecordedRun::Step& step : run.Steps) {
        replay.StepAt(step.Number, step.Input);
    }
    return DescribeRecord(replay.Record());
}

} // namespace vellora::replay
