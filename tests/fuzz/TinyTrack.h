#pragma once

#include "ghost/GhostDataPair.h"
#include "track/TrackFiles.h"

/// A race small enough to be loaded and run for each of a million inputs: a few metres of slope with a gate, a fence,
/// a checkpoint and the finish.
namespace vellora::fuzz {

const TrackFiles& TinyTrack();

/// A dozen steps that use every control: through the gate and the checkpoint, into the fence, and back.
const GhostDataPair& TinyGhost();

/// Replays the start of the ghost under its own rules. Throws FormatError when the track doesn't load.
RaceGameDataSingleRound Replay(const GhostDataPair& ghost, const TrackFiles& files);

/// Replays the tiny ghost on the tiny track with one of its files replaced, which may fail in the documented ways.
void ReplayWithFile(Bytes TrackFiles::*file, ByteView contents);

} // namespace vellora::fuzz
