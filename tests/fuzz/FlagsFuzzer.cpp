/*
 * Replays with each input in place of the tiny track's flags.
 */
#include "Fuzzer.h"
#include "TinyTrack.h"

namespace vellora::fuzz {

std::vector<Bytes> Seeds() {
    return {TinyTrack().Flags};
}

void Run(ByteView input) {
    ReplayWithFile(&TrackFiles::Flags, input);
}

} // namespace vellora::fuzz
