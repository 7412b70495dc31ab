/*
 * Converts bytes to and from text by collecting bits in an integer, of which only the low bitCount
 * bits are still pending.
 */
#include "base/Base64.h"

namespace vellora {
namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int DigitBits = 6;
constexpr std::uint32_t DigitMask = 0x3F;
constexpr std::size_t GroupLength = 4;

} // namespace

std::string ToBase64(ByteView bytes) {
    std::string text;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const std::uint8_t byte : bytes) {
        bits = bits << 8 | byte;
        for (bitCount += 8; bitCount >= DigitBits; bitCount -= DigitBits) {
            text += Alphabet[bits >> (bitCount - DigitBits) & DigitMask];
        }
    }
    if (bitCount > 0) {
        // The last bits are filled up with zeros on the right. The single byte 0x4D gives "T" and
        // leaves the bits 01, which become 010000, or "Q"; padding makes it "TQ==".
        text += Alphabet[bits << (DigitBits - bitCount) & DigitMask];
    }
    // The outer remainder turns a gap of 4 into 0 when the text is already whole.
    text.append((GroupLength - text.size() % GroupLength) % GroupLength, '=');
    return text;
}

std::optional<Bytes> FromBase64(std::string_view text) {
    if (text.size() % GroupLength != 0) {
        return std::nullopt;
    }
    // An "=" anywhere else fails the alphabet search below.
    text.remove_suffix(text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0);
    Bytes bytes;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const char character : text) {
        const std::size_t digit = Alphabet.find(character);
        if (digit == std::string_view::npos) {
            return std::nullopt;
        }
        bits = bits << DigitBits | static_cast<std::uint32_t>(digit);
        bitCount += DigitBits;
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes.push_back(static_cast<std::uint8_t>(bits >> bitCount));
        }
    }
    return bytes;
}

} // namespace vellora
