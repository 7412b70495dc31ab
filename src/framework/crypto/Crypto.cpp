/*
 * Packs integers into big-endian bytes and back, permutes bits by table, encrypts text with a
 * configured key, and keeps a multiword counter. The byte helpers check their range through
 * `Slice` before they touch the buffer. The counter's overloads of `Add` all end in the one that
 * takes an index, which carries.
 */
#include "framework/crypto/Crypto.h"

#include "base/Base64.h"
#include "framework/config/Config.h"
#include "framework/crypto/TriDESKey.h"

#include <openssl/crypto.h>

namespace vellora::Cryptography {

void Crypto::writeBytes(std::uint64_t a, MutableBytes dest, std::size_t i, std::size_t length) {
    const MutableBytes bytes = Slice(dest, i, length);
    // Fills from the last byte back: 0x1234 gives 12 34 in two bytes, 34 in one, and leading zeros
    // beyond eight.
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte, a >>= 8) {
        *byte = static_cast<std::uint8_t>(a);
    }
}

std::uint64_t Crypto::makeLong(ByteView buf, std::size_t i, std::size_t length) {
    std::uint64_t value = 0;
    for (const std::uint8_t byte : Slice(buf, i, length)) {
        value = value << 8 | byte;
    }
    return value;
}

std::uint64_t Crypto::pickBits(std::uint64_t a, ByteView bits) {
    std::uint64_t picked = 0;
    for (const std::uint8_t bit : bits) {
        // The first bit named ends up highest: the table {0, 63} turns 1 << 63 into 2, and 1 into
        // 1.
        picked = picked << 1 | (a >> (63 - bit % 64) & 1);
    }
    return picked;
}

std::string Crypto::EncodeTdesUtf8(std::string_view plain, const Korvel::Config::String& textKey) {
    // Returns before the key is read, so an empty text needs no valid key.
    if (plain.empty()) {
        return {};
    }
    // Two digits make one byte, so the length of the text is more than enough until `resize` trims
    // it.
    Bytes key(textKey.Value().size());
    std::size_t keySize = 0;
    if (!OPENSSL_hexstr2buf_ex(key.data(), key.size(), &keySize, textKey.Value().c_str(), '\0')) {
        throw std::invalid_argument(textKey.Id + " is not hexadecimal.");
    }
    key.resize(keySize);
    return ToBase64(TriDESKey(key).encryptWithPadding(AsBytes(plain), 0));
}

void IntCounter::Add(std::uint64_t value) {
    Add(0, static_cast<std::uint32_t>(value));
    // A high half of 0 returns at once, so a counter of one word accepts values below 2^32.
    Add(1, static_cast<std::uint32_t>(value >> 32));
}

void IntCounter::Add(std::span<const std::uint32_t> input) {
    for (std::size_t index = 0; index < std::min(input.size(), array.size()); ++index) {
        Add(index, input[index]);
    }
}

void IntCounter::Add(std::size_t index, std::uint32_t value) {
    for (; value != 0; ++index) {
        if (index >= array.size()) {
            throw std::overflow_error("counter overflow!");
        }
        array[index] += value;
        // An unsigned sum smaller than its addend has wrapped: 0xFFFFFFFF + 2 leaves 1, and 1
        // carries into the next word.
        value = array[index] < value ? 1 : 0;
    }
}

Bytes IntCounter::GetBytes() const {
    Bytes bytes(4 * array.size());
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        bytes[index] = static_cast<std::uint8_t>(array[index / 4] >> 8 * (index % 4));
    }
    return bytes;
}

} // namespace vellora::Cryptography
