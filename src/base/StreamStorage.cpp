/*
 * Packs data as a tag, a header and a compressed payload, and unpacks it again. Writing compresses
 * first, since the header in front of the payload states the packed length. Reading takes tag,
 * header and payload off one ByteReader in that order, so the header has to be read before
 * ReadPayload is called. Input not recognised as a container is handed back as a copy.
 */
#include "base/StreamStorage.h"

namespace vellora {
namespace {

constexpr std::string_view CC4 = "vlrg";

/// None when the bytes are not a container.
std::optional<StorageHeader> ReadContainerHeader(ByteReader& reader) {
    const std::optional<ByteView> tag = reader.Read(CC4.size());
    if (!tag) {
        return std::nullopt;
    }
    const std::optional<ByteOrder> order = ByteOrderOfTag(*tag, CC4);
    // A tag that gives no byte order is not refused yet: the header is read as little-endian, and
    // a codec name that is known still makes it a container.
    const std::optional<StorageHeader> header = StorageHeader::TryRead(reader, order.value_or(ByteOrder::LittleEndian));
    // Plain data often reads as a header by chance, but then neither its tag nor its codec is ours.
    if (header && !order && CompressionCodec::GetCompressionCodecByName(header->EncoderName) == nullptr) {
        return std::nullopt;
    }
    return header;
}

} // namespace

std::optional<StorageHeader> StorageHeader::TryRead(ByteReader& reader, ByteOrder order) {
    // The order of the reads has to match the order in which WriteToStream appends the fields.
    const std::optional<std::string_view> name = reader.ReadName();
    const std::optional<int32_t> decompressedLength = reader.ReadInt32(order);
    const std::optional<int32_t> compressedLength = reader.ReadInt32(order);
    if (!name || !decompressedLength || !compressedLength) {
        return std::nullopt;
    }
    return StorageHeader{*name, *decompressedLength, *compressedLength};
}

void StorageHeader::WriteToStream(Bytes& stream) const {
    AppendName(stream, EncoderName);
    AppendInt32(stream, DecompressedLength);
    AppendInt32(stream, CompressedLength);
}

Bytes StorageHeader::ReadPayload(ByteReader& reader) const {
    const CompressionCodec* codec = CompressionCodec::GetCompressionCodecByName(EncoderName);
    if (codec == nullptr) {
        throw FormatError("The data is compressed with an unknown codec.");
    }
    // Checked before the casts below: a length of -1 would turn into the largest size_t.
    if (DecompressedLength < 0 || CompressedLength < 0) {
        throw FormatError("The compressed data has a negative length.");
    }
    // Read before unpacking, so a payload that is cut off throws before DecompressedLength is
    // used.
    const std::optional<ByteView> payload = reader.Read(static_cast<size_t>(CompressedLength));
    if (!payload) {
        throw FormatError("The compressed data is cut off.");
    }
    return codec->Decompress(*payload, static_cast<size_t>(DecompressedLength));
}

void StreamStorage::WriteToStream(Bytes& stream, ByteView data, const CompressionCodec& codec) {
    const Bytes packed = codec.Compress(data);
    const StorageHeader header{codec.Name(), StoredLength(data), StoredLength(packed)};
    Append(stream, AsBytes(CC4));
    header.WriteToStream(stream);
    Append(stream, packed);
}

Bytes StreamStorage::ReadFromStream(ByteView stream) {
    ByteReader reader(stream);
    const std::optional<StorageHeader> header = ReadContainerHeader(reader);
    return header ? header->ReadPayload(reader) : Bytes(stream.begin(), stream.end());
}

} // namespace vellora
