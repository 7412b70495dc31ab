#pragma once

#include "ghost/Ghost.pb.h"
#include "ghost/GhostDataInfo.h"
#include "ghost/GhostDataPair.h"

/// Between a ghost and the two messages of its file.
namespace vellora::GhostStorageV1 {

inline constexpr int32_t VERSION = 1;

using Hot = proto::GhostHot;
using Cold = proto::GhostCold;

Hot CreateHot(const GhostDataPair& ghost);
GhostDataInfo CreateGhostDataInfo(const Hot& hot);

/// Keeps only the sign of the digital steering.
Cold CreateCold(const KeyEventStream& inputs);
/// Throws FormatError when there are no steps, or a column is too short for them.
KeyEventStream CreateKeyEventStream(const Cold& cold);

} // namespace vellora::GhostStorageV1
