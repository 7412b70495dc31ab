#pragma once

#include "base/Bytes.h"

namespace vellora {

/// A way of packing bytes, which files refer to by name. Codecs hold no state, so any thread may use them.
class CompressionCodec {
public:
    /// One raw LZ4 block, named "lz4fast".
    static const CompressionCodec& LZ4Fast();
    /// The bytes as they are, named "none".
    static const CompressionCodec& None();
    static const CompressionCodec& Default() { return LZ4Fast(); }
    /// Null unless the name matches byte for byte.
    static const CompressionCodec* GetCompressionCodecByName(std::string_view name);

    virtual std::string_view Name() const = 0;
    virtual Bytes Compress(ByteView uncompressed) const = 0;
    /// `decompressedSize` is an upper limit, and may come from an untrusted file. Throws FormatError.
    virtual Bytes Decompress(ByteView compressed, size_t decompressedSize) const = 0;

protected:
    ~CompressionCodec() = default;
};

} // namespace vellora
