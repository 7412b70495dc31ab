#pragma once

#include "playback/LoadedTrack.h"
#include "replay/RecordedRun.h"

#include <string>

namespace vellora::replay {

// The texts are described in docs/conformance.md.
/// One line for each step.
std::string TraceRun(LoadedTrack& track, const RecordedRun& run);
/// The race record after the last step.
std::string ResultOfRun(LoadedTrack& track, const RecordedRun& run);

} // namespace vellora::replay
