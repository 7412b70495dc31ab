/*
 * Turns a player record into bytes or into one line of JSON, and back. Writing goes from the
 * record to its message, then into the stream storage container, and for text on to Base64 in a
 * JSON object with the single member "data". Reading walks the same steps in reverse.
 */
#include "progression/profile/PlayerProfileEncoder.h"

#include "base/Base64.h"
#include "base/Messages.h"
#include "base/StreamStorage.h"
#include "framework/util/Serialization.h"
#include "progression/profile/detail/ProfileProto.h"

namespace vellora::PlayerProfileEncoder {
namespace {

struct DataJsonObject {
    std::string data;

    void Describe(auto& json) { json("data", data); }
};

} // namespace

template <typename Record>
Bytes Encode(const Record& record) {
    Bytes container;
    StreamStorage::WriteToStream(container, SerializeMessage(ToProto(record)));
    return container;
}

// The message type is whatever `ToProto` returns for the record. The call inside `decltype` is not
// run, but the record must be default constructible.
template <typename Record>
Record Decode(ByteView bytes) {
    using Message = decltype(ToProto(Record()));
    return FromProto(ParseMessage<Message>(StreamStorage::ReadFromStream(bytes), "the player's record"));
}

template <typename Record>
std::string FromPlayerDataToJson(const Record& record) {
    return Serialization::Serialize(DataJsonObject{ToBase64(Encode(record))}, Serialization::Layout::OneLine);
}

template <typename Record>
Record FromJsonToPlayerData(std::string_view text) {
    const auto object = Serialization::Deserialize<DataJsonObject>(text);
    const std::optional<Bytes> bytes = object ? FromBase64(object->data) : std::nullopt;
    // Text that does not parse and data that is not Base64 both arrive here as an empty optional,
    // so one check covers both.
    if (!bytes) {
        throw FormatError("the text is no JSON object with Base64 data");
    }
    return Decode<Record>(*bytes);
}

// The templates are defined in this source file, so a new record type needs a line in each of the
// four groups, or its callers elsewhere fail to link.
template Bytes Encode(const PlayerProfile&);
template Bytes Encode(const PlayerChallengers&);
template Bytes Encode(const PlayerMetaData&);
template PlayerProfile Decode(ByteView);
template PlayerChallengers Decode(ByteView);
template PlayerMetaData Decode(ByteView);
template std::string FromPlayerDataToJson(const PlayerProfile&);
template std::string FromPlayerDataToJson(const PlayerChallengers&);
template std::string FromPlayerDataToJson(const PlayerMetaData&);
template PlayerProfile FromJsonToPlayerData(std::string_view);
template PlayerChallengers FromJsonToPlayerData(std::string_view);
template PlayerMetaData FromJsonToPlayerData(std::string_view);

} // namespace vellora::PlayerProfileEncoder
