#pragma once

#include "base/Bytes.h"

#include <string>

/// Between a `PlayerProfile`, `PlayerChallengers` or `PlayerMetaData` and its stored forms; see docs/formats.md. Equal
/// records give equal texts. The readers throw `FormatError`.
namespace vellora::PlayerProfileEncoder {

/// The record's message in the compressed container.
template <typename Record>
Bytes Encode(const Record& record);

/// Also reads a bare message.
template <typename Record>
Record Decode(ByteView bytes);

template <typename Record>
std::string FromPlayerDataToJson(const Record& record);

template <typename Record>
Record FromJsonToPlayerData(std::string_view text);

} // namespace vellora::PlayerProfileEncoder
