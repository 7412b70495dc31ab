#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace vellora::engine {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;
using PreferenceChecksums = std::map<std::string, std::uint64_t, std::less<>>;

/// The text of the preferences file. It starts with the line "preferences 1" and ends with the line "end", and in
/// between holds one line "<i|f|s><key>\t<value>" an entry, sorted by key. First among them stands the entry
/// `ChecksumsKey`, which lists each other entry's key with the checksum of its line, so that a reader can tell which
/// lines of a damaged file are still what was written. A build that knows nothing of it keeps it as a text.
namespace PreferencesFile {

inline constexpr std::string_view ChecksumsKey = "#Checksums";

/// What can be read of one copy of the file, the current one or the older one.
struct ParsedCopy {
    /// Every entry whose line is whole and, where the file's checksums can be read, is what they say.
    PreferenceValues Values;
    /// The checksum of every entry that the file was written with; none where they cannot be read, or in a file of
    /// an older build.
    std::optional<PreferenceChecksums> Checksums;
    /// Nothing of it is missing or damaged.
    bool IsWhole = false;
};

std::string Serialize(const PreferenceValues& values);
ParsedCopy Parse(std::string_view text);

/// The checksum that `Serialize` gives the entry's line.
std::uint64_t ChecksumOf(std::string_view key, const PreferenceValue& value);

} // namespace PreferencesFile
} // namespace vellora::engine
