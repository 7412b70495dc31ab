/*
 * Reads and writes the pieces of file headers. The reader advances only in Read, so ReadInt32 and
 * ReadName share its bounds check. The views it returns point into the caller's bytes, which must
 * stay alive as long as they are used.
 */
#include "base/ByteStream.h"

#include "base/LittleEndian.h"

#include <algorithm>

namespace vellora {

std::optional<ByteView> ByteReader::Read(size_t count) {
    // A read that fails here leaves the position where it was.
    if (count > rest.size()) {
        return std::nullopt;
    }
    const ByteView bytes = rest.first(count);
    rest = rest.subspan(count);
    return bytes;
}

std::optional<int32_t> ByteReader::ReadInt32(ByteOrder order) {
    const std::optional<ByteView> stored = Read(sizeof(int32_t));
    if (!stored) {
        return std::nullopt;
    }
    std::array<uint8_t, sizeof(int32_t)> bytes;
    std::copy(stored->begin(), stored->end(), bytes.begin());
    if (order == ByteOrder::BigEndian) {
        // Big-endian 00 00 00 05 becomes 05 00 00 00, which the conversion below reads as 5.
        std::reverse(bytes.begin(), bytes.end());
    }
    return FromLittleEndian<int32_t>(bytes);
}

std::optional<std::string_view> ByteReader::ReadName() {
    const std::optional<ByteView> length = Read(1);
    if (!length || length->front() == 0) {
        return std::nullopt;
    }
    // If the characters run out, the length byte has still been consumed.
    const std::optional<ByteView> name = Read(length->front());
    return name ? std::optional(AsText(*name)) : std::nullopt;
}

std::optional<ByteOrder> ByteOrderOfTag(ByteView found, std::string_view tag) {
    // Tested first, so a tag that reads the same both ways counts as little-endian.
    if (AsText(found) == tag) {
        return ByteOrder::LittleEndian;
    }
    if (std::equal(found.rbegin(), found.rend(), tag.begin(), tag.end())) {
        return ByteOrder::BigEndian;
    }
    return std::nullopt;
}

void Append(Bytes& stream, ByteView bytes) {
    stream.insert(stream.end(), bytes.begin(), bytes.end());
}

void AppendInt32(Bytes& stream, int32_t value) {
    Append(stream, ToLittleEndian(value));
}

void AppendName(Bytes& stream, std::string_view name) {
    stream.push_back(static_cast<uint8_t>(name.size()));
    Append(stream, AsBytes(name));
}

int32_t StoredLength(ByteView bytes) {
    if (bytes.size() > INT32_MAX) {
        throw std::length_error("The data is too large to store");
    }
    return static_cast<int32_t>(bytes.size());
}

} // namespace vellora
