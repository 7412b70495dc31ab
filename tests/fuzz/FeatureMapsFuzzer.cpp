/*
 * Replays with each input as the feature maps, starting from both the packed and unpacked data.
 */
#include "Fuzzer.h"
#include "TinyTrack.h"
#include "base/StreamStorage.h"

namespace vellora::fuzz {

std::vector<Bytes> Seeds() {
    return {TinyTrack().FeatureMaps, StreamStorage::ReadFromStream(TinyTrack().FeatureMaps)};
}

void Run(ByteView input) {
    ReplayWithFile(&TrackFiles::FeatureMaps, input);
}

} // namespace vellora::fuzz
