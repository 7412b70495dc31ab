/*
 * Implements DES and triple DES on 64-bit blocks through OpenSSL, and builds packet encryption on
 * top. A packet is padded to whole blocks and chained in CBC from its encrypted counter, so both
 * ends must use the same counter. The key itself can be wrapped with RSA and written as
 * hexadecimal text.
 */
#include "framework/crypto/TriDESKey.h"

#include "framework/crypto/RSAKey.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <algorithm>
#include <memory>

namespace vellora::Cryptography {
namespace {

constexpr std::size_t DesBlock = 8;
enum class Direction { Decrypt, Encrypt };

using BitTable = std::array<std::uint8_t, 64>;

/// The initial permutation, and the final one that undoes it.
constexpr BitTable IP = [] {
    BitTable table{};
    for (int bit = 0; bit < 64; ++bit) {
        const int row = bit / 8;
        // Rows 0 to 3 start at 57, 59, 61 and 63, rows 4 to 7 at 56, 58, 60 and 62, and each row
        // falls by 8 per column.
        table[bit] = static_cast<std::uint8_t>((row < 4 ? 57 + 2 * row : 48 + 2 * row) - 8 * (bit % 8));
    }
    return table;
}();

constexpr BitTable FP = [] {
    BitTable table{};
    for (std::uint8_t bit = 0; bit < 64; ++bit) {
        // Inverts the table above by swapping index and value.
        table[IP[bit]] = bit;
    }
    return table;
}();

std::uint64_t TripleDes(const std::array<std::uint8_t, 24>& keys, Direction direction, std::uint64_t block) {
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    std::array<std::uint8_t, DesBlock> bytes{};
    Crypto::writeBytes(block, bytes, 0, DesBlock);
    int written = 0;
    if (!EVP_CipherInit_ex(cipher.get(), EVP_des_ede3_ecb(), nullptr, keys.data(), nullptr,
                           direction == Direction::Encrypt) ||
        !EVP_CIPHER_CTX_set_padding(cipher.get(), 0) ||
        !EVP_CipherUpdate(cipher.get(), bytes.data(), &written, bytes.data(), DesBlock)) {
        throw std::runtime_error("Triple DES is not available.");
    }
    return Crypto::makeLong(bytes, 0, DesBlock);
}

/// Triple DES under one key thrice is DES, and the permutations around it can be undone.
std::uint64_t DesRounds(std::uint64_t key, Direction direction, std::uint64_t block) {
    std::array<std::uint8_t, 24> keys{};
    for (std::size_t offset = 0; offset < keys.size(); offset += DesBlock) {
        Crypto::writeBytes(key, keys, offset, DesBlock);
    }
    // Encrypting, decrypting and encrypting under one key leaves a single encryption. Applying the
    // final permutation beforehand cancels the cipher's initial one, and applying the initial
    // permutation afterwards cancels its final one.
    return Crypto::pickBits(TripleDes(keys, direction, Crypto::pickBits(block, FP)), IP);
}

} // namespace

std::array<std::uint8_t, 8> DESKey::getKey() const {
    std::array<std::uint8_t, 8> bytes{};
    Crypto::writeBytes(key, bytes, 0, bytes.size());
    return bytes;
}

std::uint64_t DESKey::subCrypt(std::uint64_t block) const {
    return DesRounds(key, Direction::Encrypt, block);
}

std::uint64_t DESKey::subDecrypt(std::uint64_t block) const {
    return DesRounds(key, Direction::Decrypt, block);
}

void EncodingDecodingKey::encryptCryptoKeyHEX(std::string& buffer, const RSAKey& publickey) const {
    Bytes plain(publickey.plainBlockSize());
    if (plain.size() < KeySize()) {
        throw std::invalid_argument("The RSA key is too short to wrap this key.");
    }
    // The key fills the front of the block and the rest stays zero. Those trailing zeros let the
    // TriDESKey constructor find the key again in a longer decrypted block.
    getKey(plain);
    Bytes wrapped(publickey.cipherBlockSize());
    publickey.encrypt(plain, 0, wrapped, 0);
    buffer += fmt::format("{:02X}", fmt::join(wrapped, ""));
}

TriDESKey::TriDESKey(ByteView key) {
    if (key.empty()) {
        throw std::invalid_argument("Creating a zero-Length triple-DES key");
    }
    if (key.size() > keys.size()) {
        // A block of 127 bytes with 103 zeros after the key yields its first 24 bytes; one nonzero
        // byte among those 103 makes it the last 24.
        key = allZeroes(key, keys.size(), key.size() - keys.size()) ? key.first(keys.size()) : key.last(keys.size());
    }
    std::copy(key.begin(), key.end(), keys.begin());
}

bool TriDESKey::allZeroes(ByteView b, std::size_t start, std::size_t len) {
    const ByteView bytes = Slice(b, start, len);
    return std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t byte) { return byte == 0; });
}

std::uint64_t TriDESKey::encrypt(std::uint64_t block) const {
    return TripleDes(keys, Direction::Encrypt, block);
}

std::uint64_t TriDESKey::decrypt(std::uint64_t block) const {
    return TripleDes(keys, Direction::Decrypt, block);
}

void TriDESKey::encryptWithCBC(ByteView plain, MutableBytes cipher, std::uint64_t cbcseed) const {
    std::uint64_t chain = encrypt(cbcseed);
    // Bytes after the last whole block are left untouched in the output.
    for (std::size_t at = 0; at + DesBlock <= std::min(plain.size(), cipher.size()); at += DesBlock) {
        chain = encrypt(chain ^ Crypto::makeLong(plain, at, DesBlock));
        Crypto::writeBytes(chain, cipher, at, DesBlock);
    }
}

void TriDESKey::decryptWithCBC(ByteView cipher, MutableBytes plain, std::uint64_t cbcseed) const {
    // The seed is encrypted here as well, since decryption must start from the same chain value as
    // encryption.
    std::uint64_t chain = encrypt(cbcseed);
    for (std::size_t at = 0; at + DesBlock <= std::min(plain.size(), cipher.size()); at += DesBlock) {
        // Read before the output is written: when both buffers are the same, the write destroys
        // the cipher block that the next step needs.
        const std::uint64_t block = Crypto::makeLong(cipher, at, DesBlock);
        Crypto::writeBytes(chain ^ decrypt(block), plain, at, DesBlock);
        chain = block;
    }
}

void TriDESKey::getKey(MutableBytes k) const {
    if (k.size() >= keys.size()) {
        std::copy(keys.begin(), keys.end(), k.begin());
    }
}

Bytes TriDESKey::encryptWithPadding(ByteView plain, std::int32_t packetcounter) const {
    const std::size_t size = encryptionSizeWithPadding(plain);
    // Fills the packet with the padding count, then lays the text over it. Five bytes become 8
    // with three bytes of 3; eight bytes become 16 with eight of 8, so there is always padding to
    // remove.
    Bytes packet(size, static_cast<std::uint8_t>(size - plain.size()));
    std::copy(plain.begin(), plain.end(), packet.begin());
    encryptWithCBC(packet, packet, static_cast<std::uint64_t>(packetcounter));
    return packet;
}

Bytes TriDESKey::decryptWithPadding(ByteView crypt, std::int32_t packetcounter) const {
    // An incomplete block at the end is ignored.
    Bytes plain(crypt.size() / DesBlock * DesBlock);
    decryptWithCBC(crypt, plain, static_cast<std::uint64_t>(packetcounter));
    const std::size_t padding = plain.empty() ? 0 : plain.back();
    // A last byte of 3 shortens 16 bytes to 13. A count outside 1 to 8 gives an empty result, as
    // does an empty input.
    plain.resize(padding >= 1 && padding <= DesBlock ? plain.size() - padding : 0);
    return plain;
}

} // namespace vellora::Cryptography
