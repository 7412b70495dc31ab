/*
 * Replays with each input as the meshes, starting from both the packed and unpacked data.
 */
#include "Fuzzer.h"
#include "TinyTrack.h"
#include "base/StreamStorage.h"

namespace vellora::fuzz {

std::vector<Bytes> Seeds() {
    return {TinyTrack().Meshes, StreamStorage::ReadFromStream(TinyTrack().Meshes)};
}

void Run(ByteView input) {
    ReplayWithFile(&TrackFiles::Meshes, input);
}

} // namespace vellora::fuzz
