#pragma once

#include "base/Bytes.h"

#include <optional>

namespace vellora {

enum class ByteOrder { LittleEndian, BigEndian };

/// Reads the pieces that our file headers are made of, front to back. A read that runs out of bytes gives none.
class ByteReader {
public:
    explicit ByteReader(ByteView bytes) : rest(bytes) {}

    std::optional<ByteView> Read(size_t count);
    std::optional<int32_t> ReadInt32(ByteOrder order = ByteOrder::LittleEndian);
    /// A length byte and that many characters. None for an empty name too.
    std::optional<std::string_view> ReadName();

    bool IsAtEnd() const { return rest.empty(); }

private:
    ByteView rest;
};

/// A file's tag was written as one number, so it appears reversed when the writer was big-endian. None for other bytes.
std::optional<ByteOrder> ByteOrderOfTag(ByteView found, std::string_view tag);

void Append(Bytes& stream, ByteView bytes);
/// Little-endian.
void AppendInt32(Bytes& stream, int32_t value);
/// The counterpart of ReadName, for 1 to 255 characters.
void AppendName(Bytes& stream, std::string_view name);

/// The size as our files store it. Throws std::length_error from 2 GiB on.
int32_t StoredLength(ByteView bytes);

} // namespace vellora
