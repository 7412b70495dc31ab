#pragma once

#include "base/Bytes.h"

#include <concepts>
#include <string>

namespace vellora::Korvel::Config {
class String;
}

/// A toolkit of legacy ciphers and hashes: DES, Triple DES, unpadded RSA and SHA-1. None of them is safe today, and
/// nothing in the game protects data with them. A range outside a buffer throws `std::out_of_range`.
namespace vellora::Cryptography {

using MutableBytes = std::span<std::uint8_t>;

/// `length` elements from `offset` on.
template <typename T>
std::span<T> Slice(std::span<T> buffer, std::size_t offset, std::size_t length) {
    if (offset > buffer.size() || length > buffer.size() - offset) {
        throw std::out_of_range("The range lies outside the buffer.");
    }
    return buffer.subspan(offset, length);
}

namespace Crypto {

/// The low `length` bytes, most significant first.
void writeBytes(std::uint64_t a, MutableBytes dest, std::size_t i, std::size_t length);
std::uint64_t makeLong(ByteView buf, std::size_t i, std::size_t length);
/// The bits of `a` that the table names, in its order; 0 names the most significant.
std::uint64_t pickBits(std::uint64_t a, ByteView bits);

/// Triple DES with padding, as Base64. `textKey` is the configuration's "cryptoTextKey", in hexadecimal; an empty or
/// unreadable one throws.
std::string EncodeTdesUtf8(std::string_view plain, const Korvel::Config::String& textKey);

} // namespace Crypto

/// Copies between words and their big-endian bytes. Offsets count the elements of their own buffer, and a last partial
/// word is the most significant part of one.
namespace BigEndianBuffer {

template <std::unsigned_integral Word>
void BlockCopy(std::span<const Word> src, std::size_t srcOffset, MutableBytes dst, std::size_t dstOffset,
               std::size_t countBytes) {
    const auto words = Slice(src, srcOffset, (countBytes + sizeof(Word) - 1) / sizeof(Word));
    const auto bytes = Slice(dst, dstOffset, countBytes);
    for (std::size_t index = 0; index < countBytes; ++index) {
        bytes[index] =
            static_cast<std::uint8_t>(words[index / sizeof(Word)] >> 8 * (sizeof(Word) - 1 - index % sizeof(Word)));
    }
}

template <std::unsigned_integral Word>
void BlockCopy(ByteView src, std::size_t srcOffset, std::span<Word> dst, std::size_t dstOffset,
               std::size_t countBytes) {
    ByteView rest = Slice(src, srcOffset, countBytes);
    for (Word& word : Slice(dst, dstOffset, (countBytes + sizeof(Word) - 1) / sizeof(Word))) {
        const std::size_t present = std::min(rest.size(), sizeof(Word));
        word = static_cast<Word>(Crypto::makeLong(rest, 0, present) << 8 * (sizeof(Word) - present));
        rest = rest.subspan(present);
    }
}

} // namespace BigEndianBuffer

/// An unsigned counter of several 32-bit words, least significant first. Overflow throws `std::overflow_error`.
class IntCounter {
public:
    explicit IntCounter(std::size_t count) : array(count) {}

    void Clear() { array.assign(array.size(), 0); }
    void Add(std::uint64_t value);
    /// Word by word, as far as both reach.
    void Add(std::span<const std::uint32_t> input);
    void Add(std::size_t index, std::uint32_t value);

    /// Little-endian.
    Bytes GetBytes() const;
    std::int32_t ToInt32() const { return static_cast<std::int32_t>(array.at(0)); }
    std::uint64_t ToULong() const { return std::uint64_t{array.at(1)} << 32 | array[0]; }

private:
    std::vector<std::uint32_t> array;
};

} // namespace vellora::Cryptography
