/*
 * Encrypts and decrypts by the same modular power; the exponent given at construction decides
 * which half of the key pair is applied. Plain blocks are one byte shorter than cipher blocks.
 */
#pragma once

#include "framework/crypto/BigInteger.h"
#include "framework/crypto/Crypto.h"

namespace vellora::Cryptography {

/// Textbook RSA on single big-endian blocks, without padding.
class RSAKey {
public:
    RSAKey(const BigInteger& exponent, const BigInteger& modulus, bool isPrivate)
        : pri(isPrivate), r(exponent), n(modulus) {}

    // Counts only the bytes that stay below the modulus whatever they hold: 1024 bits give 127
    // plain and 128 cipher bytes.
    std::size_t plainBlockSize() const { return static_cast<std::size_t>(std::max(n.bitCount() - 1, 0) / 8); }
    std::size_t cipherBlockSize() const { return plainBlockSize() + 1; }

    void encrypt(ByteView source, std::size_t i, MutableBytes dest, std::size_t j) const {
        Raise(Slice(source, i, plainBlockSize()), Slice(dest, j, cipherBlockSize()));
    }

    void decrypt(ByteView source, std::size_t i, MutableBytes dest, std::size_t j) const {
        Raise(Slice(source, i, cipherBlockSize()), Slice(dest, j, plainBlockSize()));
    }

    const bool pri;

private:
    /// A result that is too long keeps its last bytes.
    void Raise(ByteView block, MutableBytes result) const {
        const Bytes power = BigInteger(block).modPow(r, n).getBytes();
        // The power may have fewer bytes than the block. Zeros first and a copy from the back
        // align it to the right, as big-endian needs.
        std::fill(result.begin(), result.end(), 0);
        std::copy_n(power.rbegin(), std::min(power.size(), result.size()), result.rbegin());
    }

    BigInteger r;
    BigInteger n;
};

} // namespace vellora::Cryptography
