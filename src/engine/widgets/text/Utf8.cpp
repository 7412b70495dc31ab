/*
 * Converts between UTF-8 and code points. Decoding takes at least one byte off the text for each
 * character, so it comes to an end on malformed input too.
 */
#include "engine/widgets/text/Utf8.h"

#include <bit>

namespace vellora::engine {
namespace {

constexpr char32_t Replacement = 0xFFFD;

int EncodedLength(char32_t character) {
    return character < 0x80 ? 1 : character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
}

bool IsScalarValue(char32_t character) {
    return character <= 0x10FFFF && (character < 0xD800 || character > 0xDFFF);
}

} // namespace

char32_t TakeCharacter(std::string_view& utf8) {
    const auto lead = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);
    // The leading ones of the first byte give the length. C3 A9 has two: C3 leaves 3, A9 adds six
    // bits, and 3 << 6 | 29 is E9, é. A single one marks a continuation byte, which cannot lead.
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4) {
        return Replacement;
    }
    char32_t character = lead & (0x7Fu >> length);
    for (int index = 1; index < length; ++index) {
        if (utf8.empty() || (utf8.front() & 0xC0) != 0x80) {
            // The byte that does not fit stays in the text and is read next, so C3 41 gives U+FFFD
            // and then "A".
            return Replacement;
        }
        character = character << 6 | static_cast<char32_t>(utf8.front() & 0x3F);
        utf8.remove_prefix(1);
    }
    // Refuses a character written in more bytes than it needs, such as C0 80 for 0, as well as
    // surrogates and values past 10FFFF.
    return EncodedLength(character) == length && IsScalarValue(character) ? character : Replacement;
}

std::u32string DecodeUtf8(std::string_view utf8) {
    std::u32string characters;
    while (!utf8.empty()) {
        characters += TakeCharacter(utf8);
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string utf8;
    for (const char32_t character : characters) {
        const int length = EncodedLength(character);
        // Only the low byte survives the cast: for length 2, FF00 >> 2 is 3FC0, which leaves C0.
        const char32_t marker = length == 1 ? 0 : 0xFF00u >> length;
        utf8 += static_cast<char>(marker | character >> (6 * (length - 1)));
        for (int shift = 6 * (length - 2); shift >= 0; shift -= 6) {
            utf8 += static_cast<char>(0x80 | ((character >> shift) & 0x3F));
        }
    }
    return utf8;
}

} // namespace vellora::engine
