/*
 * Replays with each input in place of the tiny track's curves.
 */
#include "Fuzzer.h"
#include "TinyTrack.h"

namespace vellora::fuzz {

std::vector<Bytes> Seeds() {
    return {TinyTrack().Curves};
}

void Run(ByteView input) {
    ReplayWithFile(&TrackFiles::Curves, input);
}

} // namespace vellora::fuzz
