#pragma once

#include "base/ByteStream.h"
#include "base/CompressionCodec.h"

namespace vellora {

/// Says how a payload was packed. The container and the ghost file store it in the same form.
struct StorageHeader {
    /// Points into the bytes that the header was read from.
    std::string_view EncoderName;
    int32_t DecompressedLength = 0;
    int32_t CompressedLength = 0;

    /// None when it is cut off or the name is empty. The values are not checked.
    static std::optional<StorageHeader> TryRead(ByteReader& reader, ByteOrder order);
    void WriteToStream(Bytes& stream) const;

    /// Reads and unpacks the payload that this header describes. Throws FormatError, before it allocates anything by
    /// an unchecked length.
    Bytes ReadPayload(ByteReader& reader) const;
};

/// The compressed container around track files and the player's profile; see docs/formats.md.
namespace StreamStorage {

/// Appends one container that holds `data`.
void WriteToStream(Bytes& stream, ByteView data, const CompressionCodec& codec = CompressionCodec::Default());

/// The data in a container, whatever follows it; bytes that are no container come back as they are. Throws FormatError
/// for a damaged container.
Bytes ReadFromStream(ByteView stream);

} // namespace StreamStorage
} // namespace vellora
