/*
 * Turns a map of settings into lines of text and back, and saves what it can when the text is
 * damaged. `Serialize` hashes each finished line and puts the list of hashes in front as an
 * ordinary string entry, which opens with a hash of the list itself. `Parse` reads each line on
 * its own and compares the results with that list only after the last line. `ChecksumOf` builds
 * its line the way `Serialize` does, so its result can be compared with a listed checksum.
 */
#include "engine/platform/PreferencesFile.h"

#include "base/Fnv1a.h"

#include <fmt/format.h>

#include <charconv>
#include <vector>

namespace vellora::engine::PreferencesFile {
namespace {

constexpr std::string_view Header = "preferences 1";
constexpr std::string_view Footer = "end";
constexpr std::string_view Special = "\\\t\n";
// Pairs with `Special` by position: a tab, at index 1 there, is written as a backslash and the `t`
// at index 1 here.
constexpr std::string_view Escaped = "\\tn";

std::string Escape(std::string_view text) {
    std::string result;
    for (const char c : text) {
        if (const std::size_t index = Special.find(c); index != std::string_view::npos) {
            result += {'\\', Escaped[index]};
        } else {
            result += c;
        }
    }
    return result;
}

std::string Unescape(std::string_view text) {
    std::string result;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // A backslash at the end or before an unknown letter is no escape and stays in the text as
        // it is.
        const bool isEscape =
            text[at] == '\\' && at + 1 < text.size() && Escaped.find(text[at + 1]) != std::string_view::npos;
        result += isEscape ? Special[Escaped.find(text[++at])] : text[at];
    }
    return result;
}

/// 64-bit FNV-1a: it finds damage, not forgery, which anyone who can write the file can do anyway.
std::uint64_t Hash(std::string_view text) {
    return Fnv1a64().Add(text).Value();
}

template <typename Number>
bool ParseNumber(std::string_view text, Number& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // `from_chars` stops at the first character that does not fit, so without the check of `end`
    // the text "12x" would pass as 12.
    return error == std::errc() && end == text.data() + text.size();
}

std::optional<std::uint64_t> ParseHash(std::string_view text) {
    std::uint64_t hash = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), hash, 16);
    return text.size() == 16 && error == std::errc() && end == text.data() + text.size() ? std::optional(hash)
                                                                                         : std::nullopt;
}

std::string LineOf(std::string_view key, const PreferenceValue& value) {
    const std::string shown = std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
    // The letter follows the order of the types in `PreferenceValue`, so reordering them would
    // change the meaning of saved files. An int 5 under "Level" becomes "iLevel", a tab and "5".
    return fmt::format("{}{}\t{}", "ifs"[value.index()], Escape(key), Escape(shown));
}

struct Entry {
    std::string Key;
    PreferenceValue Value;
};

std::optional<Entry> ParseLine(std::string_view line) {
    // The search starts behind the kind letter. An empty line finds no tab and returns here, which
    // keeps `front()` below from reading an empty view. A tab inside a key is escaped, so the
    // first one found is the separator.
    const std::size_t tab = line.find('\t', 1);
    if (tab == std::string_view::npos) {
        return std::nullopt;
    }
    Entry entry{Unescape(line.substr(1, tab - 1)), {}};
    const std::string_view text = line.substr(tab + 1);
    switch (line.front()) {
        case 'i': return ParseNumber(text, entry.Value.emplace<int>()) ? std::optional(entry) : std::nullopt;
        case 'f': return ParseNumber(text, entry.Value.emplace<float>()) ? std::optional(entry) : std::nullopt;
        case 's': entry.Value = Unescape(text); return entry;
        default: return std::nullopt;
    }
}

/// The list is "<checksum of the rest>", then for each entry a line break, its checksum and its escaped key. Each
/// checksum is sixteen hexadecimal digits.
std::string ChecksumList(const PreferenceChecksums& checksums) {
    std::string records;
    for (const auto& [key, checksum] : checksums) {
        records += fmt::format("\n{:016x} {}", checksum, Escape(key));
    }
    // Without entries the list is just the sixteen digits for an empty text, which
    // `ParseChecksumList` reads back as an empty map, not as a missing list.
    return fmt::format("{:016x}{}", Hash(records), records);
}

std::optional<PreferenceChecksums> ParseChecksumList(const PreferenceValue& value) {
    const std::string* list = std::get_if<std::string>(&value);
    // The length is tested first because `substr(16)` throws on a shorter text. Digits that cannot
    // be read give an empty optional, which never equals a hash, so they are refused too.
    if (!list || list->size() < 16 || ParseHash(std::string_view(*list).substr(0, 16)) != Hash(list->substr(16))) {
        return std::nullopt;
    }
    PreferenceChecksums checksums;
    for (std::size_t at = 16; at < list->size();) {
        // `at` stands on the line break before the record. The last record has none after it, so
        // `min` turns `npos` into the end of the list.
        const std::size_t end = std::min(list->find('\n', at + 1), list->size());
        const std::string_view record = std::string_view(*list).substr(at + 1, end - at - 1);
        const auto checksum = ParseHash(record.substr(0, 16));
        if (!checksum || record.size() < 17 || record[16] != ' ') {
            return std::nullopt;
        }
        checksums.insert_or_assign(Unescape(record.substr(17)), *checksum);
        at = end;
    }
    return checksums;
}

/// The lines that end in a line break; a piece after the last one is cut off and not a line.
std::vector<std::string_view> LinesOf(std::string_view text) {
    // The views point into the caller's text, which must outlive them.
    std::vector<std::string_view> lines;
    for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    return lines;
}

// An entry that could be read, with the hash of its line as it stood in the text. It waits until
// the whole text has been searched for the checksum list.
struct Candidate {
    Entry Read;
    std::uint64_t Checksum;
};

} // namespace

std::uint64_t ChecksumOf(std::string_view key, const PreferenceValue& value) {
    return Hash(LineOf(key, value));
}

std::string Serialize(const PreferenceValues& values) {
    PreferenceChecksums checksums;
    std::string body;
    for (const auto& [key, value] : values) {
        // The list is always made afresh, so a value stored under its key is not written.
        if (key != ChecksumsKey) {
            const std::string line = LineOf(key, value);
            // The hash leaves out the line break, as `LinesOf` does when `Parse` hashes the line
            // again.
            checksums.emplace(key, Hash(line));
            body.append(line).push_back('\n');
        }
    }
    return fmt::format("{}\n{}\n{}{}\n", Header, LineOf(ChecksumsKey, ChecksumList(checksums)), body, Footer);
}

ParsedCopy Parse(std::string_view text) {
    ParsedCopy copy;
    const std::vector<std::string_view> lines = LinesOf(text);
    // The count comes first because `front()` and `back()` need a line to look at. The last test
    // notices a piece left over after the final line break.
    bool isWhole = lines.size() >= 2 && lines.front() == Header && lines.back() == Footer && text.ends_with('\n');
    std::vector<Candidate> candidates;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const bool isFrame = (index == 0 && lines[index] == Header) || (index + 1 == lines.size() && isWhole);
        std::optional<Entry> entry = isFrame ? std::nullopt : ParseLine(lines[index]);
        if (!entry) {
            // A line that cannot be read costs only itself; the loop goes on with the next one.
            isWhole &= isFrame;
        } else if (entry->Key == ChecksumsKey) {
            copy.Checksums = ParseChecksumList(entry->Value);
            isWhole &= copy.Checksums.has_value();
        } else {
            // The hash is taken from the raw line, not from the parsed value: "03" reads as 3, but
            // its line does not match the checksum of the one with "3".
            candidates.push_back({std::move(*entry), Hash(lines[index])});
        }
    }
    const auto isConfirmed = [&](const Candidate& candidate) {
        // Without a readable list there is nothing to compare with, so each entry that could be
        // parsed is taken.
        if (!copy.Checksums) {
            return true;
        }
        const auto expected = copy.Checksums->find(candidate.Read.Key);
        return expected != copy.Checksums->end() && expected->second == candidate.Checksum;
    };
    for (Candidate& candidate : candidates) {
        if (isConfirmed(candidate)) {
            copy.Values.insert_or_assign(std::move(candidate.Read.Key), std::move(candidate.Read.Value));
        }
    }
    // The first count shows that no listed entry is missing, the second that no line was refused
    // or doubled. With three entries listed and one line changed, two values face three checksums;
    // with one line doubled, three values face four candidates.
    copy.IsWhole =
        isWhole &&
        (!copy.Checksums || (copy.Values.size() == copy.Checksums->size() && copy.Values.size() == candidates.size()));
    return copy;
}

} // namespace vellora::engine::PreferencesFile
