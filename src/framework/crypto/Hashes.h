#pragma once

#include "framework/crypto/Crypto.h"

#include <memory>

struct evp_md_ctx_st;

namespace vellora::Cryptography {

/// Cuts input of any lengths into the blocks of a hash.
class BlockHash {
public:
    virtual ~BlockHash() = default;

    std::size_t BlockSize() const { return blockSize; }

    /// Begins a new message.
    virtual void Initialize() { lastBlock.clear(); }
    void HashCore(ByteView array, std::size_t offset, std::size_t length);
    Bytes HashFinal();

    virtual void ProcessBlock(ByteView array, std::size_t offset) = 0;
    /// Less than a block.
    virtual void ProcessFinalBlock(ByteView array, std::size_t offset, std::size_t length) = 0;
    /// Empty before the final block.
    virtual Bytes Result() const = 0;

protected:
    explicit BlockHash(std::size_t bytesInBlock) : blockSize(bytesInBlock) {}

private:
    std::size_t blockSize;
    Bytes lastBlock;
};

class SHA1 final : public BlockHash {
public:
    SHA1();

    void Initialize() override;
    void ProcessBlock(ByteView array, std::size_t offset) override;
    void ProcessFinalBlock(ByteView array, std::size_t offset, std::size_t length) override;
    Bytes Result() const override { return digest; }

private:
    std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> context;
    Bytes digest;
};

/// A hash that seeds a board of 6 by 5 cells and plays the Game of Life on it.
class GOLHash {
public:
    explicit GOLHash(std::int64_t firstSeed);

    static std::int32_t doHashing(std::int32_t i);
    static std::int32_t doHashing(std::int32_t inI, std::u16string_view inS);

    /// The top bits, at most 32, of the generator's next number.
    std::int32_t next(int bits);
    /// Fills the board from the generator.
    void init();
    /// One generation.
    void iterate();

    /// Cell (x, y) is bit x + 8y, with x from 1 to 6 and y from 1 to 5.
    std::uint64_t state = 0;

private:
    std::uint64_t seed;
};

/// Randomness from the timing of threads. It is slow, at 10 ms a byte, and weak: use `engine::FillSecureRandom`.
namespace Spinner {

std::int64_t CurrentTimeMillis();
/// How often this thread can look at a flag while another sleeps for `t` milliseconds.
int spin(int t);
void generateRandomBytes(MutableBytes buffer, std::size_t bstart, std::size_t bnum);

} // namespace Spinner
} // namespace vellora::Cryptography
