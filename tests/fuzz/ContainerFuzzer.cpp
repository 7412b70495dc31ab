/*
 * Reads each input as a stored container and, if it loads, checks that its data survives being
 * written and read again.
 */
#include "Fuzzer.h"
#include "base/StreamStorage.h"

namespace vellora::fuzz {

std::vector<Bytes> Seeds() {
    const ByteView data = AsBytes("left, right, left, right, left, right, tuck, tuck, tuck, tuck, tuck, jump");
    std::vector<Bytes> seeds(2);
    StreamStorage::WriteToStream(seeds[0], data, CompressionCodec::LZ4Fast());
    StreamStorage::WriteToStream(seeds[1], data, CompressionCodec::None());
    return seeds;
}

void Run(ByteView input) {
    Bytes data;
    try {
        data = StreamStorage::ReadFromStream(input);
    } catch (const FormatError&) {
        // A FormatError is the expected refusal. Other exceptions pass through and count as
        // findings.
        return;
    }
    Bytes rewritten;
    StreamStorage::WriteToStream(rewritten, data);
    Require(StreamStorage::ReadFromStream(rewritten) == data, "the data reads back equal");
}

} // namespace vellora::fuzz
