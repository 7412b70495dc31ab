#pragma once

#include "framework/crypto/Crypto.h"

#include <array>

namespace vellora::Cryptography {

class RSAKey;

class DESKey {
public:
    explicit DESKey(std::uint64_t value = 0) : key(value) {}

    /// Most significant first.
    std::array<std::uint8_t, 8> getKey() const;

    /// The sixteen rounds and the swap of halves, without the initial and final permutations.
    std::uint64_t subCrypt(std::uint64_t block) const;
    std::uint64_t subDecrypt(std::uint64_t block) const;

private:
    std::uint64_t key;
};

/// A symmetric key for numbered packets.
class EncodingDecodingKey {
public:
    virtual ~EncodingDecodingKey() = default;

    virtual std::size_t KeySize() const = 0;
    /// Does nothing when `k` is shorter than the key.
    virtual void getKey(MutableBytes k) const = 0;
    virtual std::size_t encryptionSizeWithPadding(ByteView plain) const = 0;
    virtual Bytes encryptWithPadding(ByteView plain, std::int32_t packetcounter) const = 0;
    /// Empty when the padding is wrong.
    virtual Bytes decryptWithPadding(ByteView crypt, std::int32_t packetcounter) const = 0;

    /// Appends this key, wrapped with the other, in upper-case hexadecimal. Throws when it does not fit an RSA block.
    void encryptCryptoKeyHEX(std::string& buffer, const RSAKey& publickey) const;
};

/// Triple DES with three keys (EDE), chained in CBC from the encrypted seed.
class TriDESKey final : public EncodingDecodingKey {
public:
    /// A short key is filled with zeros. Of a long one the last 24 bytes count, unless only zeros follow the first 24.
    explicit TriDESKey(ByteView key);

    static bool allZeroes(ByteView b, std::size_t start, std::size_t len);

    std::uint64_t encrypt(std::uint64_t block) const;
    std::uint64_t decrypt(std::uint64_t block) const;
    /// Of the whole blocks that both buffers have. They may be the same buffer.
    void encryptWithCBC(ByteView plain, MutableBytes cipher, std::uint64_t cbcseed) const;
    void decryptWithCBC(ByteView cipher, MutableBytes plain, std::uint64_t cbcseed) const;

    std::size_t KeySize() const override { return keys.size(); }
    void getKey(MutableBytes k) const override;
    std::size_t encryptionSizeWithPadding(ByteView plain) const override { return (plain.size() + 8) / 8 * 8; }
    Bytes encryptWithPadding(ByteView plain, std::int32_t packetcounter) const override;
    /// Looks at the last padding byte only.
    Bytes decryptWithPadding(ByteView crypt, std::int32_t packetcounter) const override;

private:
    std::array<std::uint8_t, 24> keys{};
};

} // namespace vellora::Cryptography
