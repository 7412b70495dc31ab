/*
 * Writes a ghost as a tag, two versions, a compression header, a plain message with the facts and
 * a packed one with the inputs. Reading goes through ReadFront, which stops before the inputs:
 * ReadInfoFromStream ends there, while ReadFromStream and ReadExactly go on through ReadGhost to
 * unpack them. One ByteReader moves forward through all the steps, so they must keep the order of
 * writing.
 */
#include "ghost/GhostStorage.h"

#include "base/Messages.h"
#include "base/StreamStorage.h"
#include "ghost/detail/GhostMessages.h"

namespace vellora::GhostStorage {
namespace {

using namespace GhostStorageV1;

constexpr std::string_view CC4 = "gvlr";
constexpr int32_t HEADER_VERSION = 1;

// The length comes first because a serialized protobuf message doesn't mark its own end.
template <typename Message>
void AppendWithLength(Bytes& stream, const Message& message) {
    const Bytes bytes = SerializeMessage(message);
    AppendInt32(stream, StoredLength(bytes));
    Append(stream, bytes);
}

template <typename Message>
std::optional<Message> ReadWithLength(ByteReader& reader) {
    const std::optional<int32_t> length = reader.ReadInt32();
    // A negative length becomes a huge unsigned one, -1 for instance 4294967295, instead of a step
    // backwards.
    const std::optional<ByteView> bytes = length ? reader.Read(static_cast<uint32_t>(*length)) : std::nullopt;
    return bytes ? TryParseMessage<Message>(*bytes) : std::nullopt;
}

/// How the inputs are packed; none unless both versions are ours. The tag only tells the byte order.
std::optional<StorageHeader> ReadHeader(ByteReader& reader) {
    const std::optional<ByteView> tag = reader.Read(CC4.size());
    if (!tag) {
        return std::nullopt;
    }
    const ByteOrder order = ByteOrderOfTag(*tag, CC4).value_or(ByteOrder::LittleEndian);
    // The two reads must stay in this order. A number that is cut off is an empty optional, which
    // equals no version, so a short stream is refused here too.
    if (reader.ReadInt32(order) != HEADER_VERSION || reader.ReadInt32(order) != VERSION) {
        return std::nullopt;
    }
    return StorageHeader::TryRead(reader, order);
}

/// Everything that comes before the inputs.
struct Front {
    StorageHeader ColdHeader;
    GhostDataInfo Info;
};

// Each step runs only if the one before it succeeded, and the first failure makes the whole result
// empty.
std::optional<Front> ReadFront(ByteReader& reader) {
    const std::optional<StorageHeader> header = ReadHeader(reader);
    const std::optional<Hot> hot = header ? ReadWithLength<Hot>(reader) : std::nullopt;
    return hot ? std::optional(Front{*header, CreateGhostDataInfo(*hot)}) : std::nullopt;
}

// Takes both arguments by value so that their strings and vectors can be moved into the ghost
// instead of copied.
GhostDataPair CreateGhostDataPair(GhostDataInfo info, KeyEventStream inputs) {
    RaceGameData race(std::move(info.PlayerInfo), std::move(info.SkiSettings));
    race.Round = {.CheckPointTimes = std::move(info.CheckPointTimes),
                  .KeyEvents = std::move(inputs),
                  .Result = info.Result,
                  .Crashes = info.Crashes,
                  .DistanceMeters = info.DistanceMeters,
                  .MaxJumpDistance = info.MaxJumpDistance,
                  .TopSpeed = info.TopSpeed};
    return {.GhostId = std::move(info.Id),
            .RaceData = std::move(race),
            .Track = std::move(info.Track),
            .Weather = info.Weather,
            .TrackVersion = std::move(info.TrackVersion),
            .Config = info.SimulationConfig};
}

/// What follows the last message.
enum class Tail { Ignored, Refused };

std::optional<GhostDataPair> ReadGhost(ByteReader& reader, const SimulationConfig* config,
                                       const std::vector<TrackVersionBundle>* trackVersions, Tail tail) {
    std::optional<Front> front = ReadFront(reader);
    // The filters come before the payload is read, so a rejected ghost costs no unpacking.
    if (!front || !front->Info.IsCompatible(config, trackVersions)) {
        return std::nullopt;
    }
    // Must outlive coldReader, which reads from these bytes.
    const Bytes coldBytes = front->ColdHeader.ReadPayload(reader);
    ByteReader coldReader(coldBytes);
    const std::optional<Cold> cold = ReadWithLength<Cold>(coldReader);
    // Bytes after the message inside the unpacked inputs are visible only here; the outer reader
    // can't see them.
    if (!cold || (tail == Tail::Refused && !coldReader.IsAtEnd())) {
        return std::nullopt;
    }
    // Throws FormatError if the message parsed but its inputs are empty, incomplete or out of
    // range.
    return CreateGhostDataPair(std::move(front->Info), CreateKeyEventStream(*cold));
}

} // namespace

void WriteToStream(Bytes& stream, const GhostDataPair& ghost, const CompressionCodec& codec) {
    // The inputs are packed before anything is written, because the header that precedes them
    // needs both of their lengths.
    Bytes cold;
    AppendWithLength(cold, CreateCold(ghost.RaceData.Round.KeyEvents));
    const Bytes packed = codec.Compress(cold);

    Append(stream, AsBytes(CC4));
    AppendInt32(stream, HEADER_VERSION);
    AppendInt32(stream, VERSION);
    // The first length is that of the unpacked inputs, including their own length prefix; the
    // second is that of the packed bytes.
    StorageHeader{codec.Name(), StoredLength(cold), StoredLength(packed)}.WriteToStream(stream);
    AppendWithLength(stream, CreateHot(ghost));
    // No length goes in front, since the header already holds it.
    Append(stream, packed);
}

bool IsOfAnotherVersion(ByteView stream) {
    ByteReader reader(stream);
    const std::optional<ByteView> tag = reader.Read(CC4.size());
    // Unlike ReadHeader, this falls back to no byte order: without a known tag the bytes are no
    // ghost at all, rather than one of another version.
    const std::optional<ByteOrder> order = tag ? ByteOrderOfTag(*tag, CC4) : std::nullopt;
    if (!order) {
        return false;
    }
    const std::optional<int32_t> headerVersion = reader.ReadInt32(*order);
    const std::optional<int32_t> storageVersion = reader.ReadInt32(*order);
    // One differing number is enough, but both must be present, so a stream that ends within them
    // gives false.
    return headerVersion && storageVersion && (*headerVersion != HEADER_VERSION || *storageVersion != VERSION);
}

std::optional<GhostDataInfo> ReadInfoFromStream(ByteView stream) {
    ByteReader reader(stream);
    std::optional<Front> front = ReadFront(reader);
    return front ? std::optional(std::move(front->Info)) : std::nullopt;
}

std::optional<GhostDataPair> ReadFromStream(ByteView stream, const SimulationConfig* config,
                                            const std::vector<TrackVersionBundle>* trackVersions) {
    ByteReader reader(stream);
    return ReadGhost(reader, config, trackVersions, Tail::Ignored);
}

std::optional<GhostDataPair> ReadExactly(ByteView file) {
    ByteReader reader(file);
    std::optional<GhostDataPair> ghost = ReadGhost(reader, nullptr, nullptr, Tail::Refused);
    // Tail::Refused covers only the inside of the packed inputs; this check catches bytes that
    // follow them in the file.
    return reader.IsAtEnd() ? std::move(ghost) : std::nullopt;
}

} // namespace vellora::GhostStorage
