/*
 * Turns byte blocks into packed form and back through two stateless codecs, one using raw LZ4
 * blocks and one copying the bytes. Callers take a codec from an accessor or look it up by a
 * stored name. An LZ4 block does not record its unpacked size, so the caller passes a limit to
 * decompression.
 */
#include "base/CompressionCodec.h"

#include "base/ByteStream.h"
#include "base/SimulationHooks.h"

#include <fmt/core.h>
#include <lz4.h>

#include <algorithm>

namespace vellora {
namespace {

class CompressionCodecLZ4Fast final : public CompressionCodec {
public:
    std::string_view Name() const override { return "lz4fast"; }

    Bytes Compress(ByteView uncompressed) const override {
        // The bound covers LZ4's worst case, in which data that does not shrink grows slightly;
        // the block is cut to its real length afterwards.
        Bytes block(static_cast<size_t>(LZ4_compressBound(StoredLength(uncompressed))));
        const int length = LZ4_compress_default(AsText(uncompressed).data(), reinterpret_cast<char*>(block.data()),
                                                StoredLength(uncompressed), StoredLength(block));
        // Empty input still packs into one byte, so zero means failure here.
        if (length <= 0) {
            throw std::length_error("The data is too large to compress");
        }
        block.resize(static_cast<size_t>(length));
        return block;
    }

    Bytes Decompress(ByteView compressed, size_t decompressedSize) const override {
        // Caps the allocation by what the block could really yield: 10 compressed bytes with a
        // claimed size of 1,000,000 reserve only 2550.
        const uint64_t largestPossible = MaxExpansion * compressed.size();
        Bytes data(static_cast<size_t>(std::min<uint64_t>(decompressedSize, largestPossible)));
        const int length = LZ4_decompress_safe(AsText(compressed).data(), reinterpret_cast<char*>(data.data()),
                                               StoredLength(compressed), StoredLength(data));
        if (length < 0) {
            Simulation::Global::LogError(fmt::format("decompressedSize {} was too small.", decompressedSize));
            throw FormatError("The compressed data is damaged.");
        }
        // Data shorter than the limit is accepted, so a caller that needs an exact size must
        // compare it.
        data.resize(static_cast<size_t>(length));
        return data;
    }

private:
    /// One byte of a block lengthens a match by at most this much.
    static constexpr uint64_t MaxExpansion = 255;
};

class CompressionCodecNone final : public CompressionCodec {
public:
    std::string_view Name() const override { return "none"; }
    Bytes Compress(ByteView uncompressed) const override { return {uncompressed.begin(), uncompressed.end()}; }
    Bytes Decompress(ByteView compressed, size_t) const override { return {compressed.begin(), compressed.end()}; }
};

} // namespace

const CompressionCodec& CompressionCodec::LZ4Fast() {
    static constexpr CompressionCodecLZ4Fast Codec;
    return Codec;
}

const CompressionCodec& CompressionCodec::None() {
    static constexpr CompressionCodecNone Codec;
    return Codec;
}

const CompressionCodec* CompressionCodec::GetCompressionCodecByName(std::string_view name) {
    // Name lookup sees only the codecs in this list.
    for (const CompressionCodec* codec : {&LZ4Fast(), &None()}) {
        if (codec->Name() == name) {
            return codec;
        }
    }
    return nullptr;
}

} // namespace vellora
