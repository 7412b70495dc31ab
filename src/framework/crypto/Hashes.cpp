/*
 * Computes SHA-1 digests, 32-bit hashes of integers and text, and random bytes drawn from thread
 * timing. The block hash gathers input into whole blocks and hands them to its derived class,
 * which feeds OpenSSL. The order of calls is Initialize, HashCore as often as needed, then
 * HashFinal, with Initialize again before the next message. The integer hash plays the Game of
 * Life on a small board filled by a seeded generator and folds the boards it passes through into
 * one number.
 */
#include "framework/crypto/Hashes.h"

#include <openssl/evp.h>

#include <atomic>
#include <bit>
#include <chrono>
#include <random>
#include <thread>

namespace vellora::Cryptography {
namespace {

constexpr std::uint64_t SeedMask = (std::uint64_t{1} << 48) - 1;
// Bits 1 to 6 of bytes 1 to 5, which are the 30 playable cells. The dead border around them lets a
// neighbour lookup at the edge find empty cells instead of the next row.
constexpr std::uint64_t Board = 0x00007E7E7E7E7E00;
/// The eight cells around bit 9.
constexpr std::uint64_t Neighbourhood = 0x070507;
/// About two cells in five begin alive.
constexpr std::uint64_t CellMask = 0xFFFF00000000;
constexpr std::uint64_t CellThreshold = 0x660000000000;
constexpr std::uint32_t TextMultiplier = 31;
constexpr std::uint64_t MixingMultiplier = 37;

} // namespace

void BlockHash::HashCore(ByteView array, std::size_t offset, std::size_t length) {
    for (ByteView rest = Slice(array, offset, length); !rest.empty();) {
        // With 60 bytes held, a block size of 64 and 10 new bytes, 4 complete the block and the
        // other 6 wait. A full block is processed at once, so fewer bytes than a block remain
        // between calls.
        const std::size_t taken = std::min(blockSize - lastBlock.size(), rest.size());
        lastBlock.insert(lastBlock.end(), rest.begin(), rest.begin() + taken);
        rest = rest.subspan(taken);
        if (lastBlock.size() == blockSize) {
            ProcessBlock(lastBlock, 0);
            lastBlock.clear();
        }
    }
}

Bytes BlockHash::HashFinal() {
    // A message that ends on a block boundary arrives here with length 0.
    ProcessFinalBlock(lastBlock, 0, lastBlock.size());
    return Result();
}

SHA1::SHA1() : BlockHash(64), context(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
    SHA1::Initialize();
}

void SHA1::Initialize() {
    BlockHash::Initialize();
    digest.clear();
    if (!EVP_DigestInit_ex(context.get(), EVP_sha1(), nullptr)) {
        throw std::runtime_error("SHA-1 is not available.");
    }
}

void SHA1::ProcessBlock(ByteView array, std::size_t offset) {
    // Testing the offset first keeps the unsigned subtraction from wrapping.
    if (offset > array.size() || array.size() - offset < BlockSize()) {
        throw std::out_of_range("offset");
    }
    EVP_DigestUpdate(context.get(), array.data() + offset, BlockSize());
}

void SHA1::ProcessFinalBlock(ByteView array, std::size_t offset, std::size_t length) {
    if (length >= BlockSize() || offset > array.size() || array.size() - offset < length) {
        throw std::out_of_range("length");
    }
    // OpenSSL adds the padding and the message length itself, so only the leftover bytes go in.
    EVP_DigestUpdate(context.get(), array.data() + offset, length);
    digest.resize(EVP_MD_CTX_get_size(context.get()));
    EVP_DigestFinal_ex(context.get(), digest.data(), nullptr);
}

GOLHash::GOLHash(std::int64_t firstSeed) : seed(static_cast<std::uint64_t>(firstSeed)) {
    for (int step = 0; step < 8; ++step) {
        next(32);
    }
    init();
}

std::int32_t GOLHash::doHashing(std::int32_t i) {
    GOLHash life(i);
    std::uint64_t mixed = 0;
    // A board that dies out within five generations is replaced by a fresh one from the same
    // generator, up to ten in all. The first survivor ends the game.
    for (int board = 0; board < 10; ++board) {
        mixed = life.state ^ mixed * MixingMultiplier;
        for (int generation = 0; generation < 5; ++generation) {
            life.iterate();
            mixed = life.state ^ mixed * MixingMultiplier;
        }
        if (life.state != 0) {
            break;
        }
        life.init();
    }
    return static_cast<std::int32_t>(mixed ^ mixed >> 32);
}

std::int32_t GOLHash::doHashing(std::int32_t inI, std::u16string_view inS) {
    auto folded = static_cast<std::uint32_t>(inI);
    for (const char16_t unit : inS) {
        // Starting from 1, the text "a" gives 1 * 31 + 97 = 128. Empty text leaves the number as
        // it is.
        folded = folded * TextMultiplier + unit;
    }
    return doHashing(static_cast<std::int32_t>(folded));
}

std::int32_t GOLHash::next(int bits) {
    // Unsigned overflow wraps modulo 2^64, which leaves the low 48 bits correct.
    seed = (seed * 0x5DEECE66D + 11) & SeedMask;
    return static_cast<std::int32_t>(seed >> (48 - bits));
}

void GOLHash::init() {
    state = 0;
    for (int x = 1; x <= 6; ++x) {
        for (int y = 1; y <= 5; ++y) {
            // Called only to advance the seed, which the next line reads directly.
            next(32);
            state |= std::uint64_t{(seed & CellMask) < CellThreshold} << (x + 8 * y);
        }
    }
}

void GOLHash::iterate() {
    std::uint64_t born = 0;
    // Each pass clears the lowest set bit and so visits one cell. Births go to a separate board,
    // because the neighbours still to be counted must see the old generation.
    for (std::uint64_t cells = Board; cells != 0; cells &= cells - 1) {
        const int cell = std::countr_zero(cells);
        const int neighbours = std::popcount(state & Neighbourhood << (cell - 9));
        born |= std::uint64_t{neighbours == 3 || (neighbours == 2 && (state >> cell & 1))} << cell;
    }
    state = born;
}

std::int64_t Spinner::CurrentTimeMillis() {
    return std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
}

int Spinner::spin(int t) {
    std::atomic<bool> done = false;
    // Declared after the flag, so it is joined before the flag it refers to is destroyed.
    const std::jthread sleeper([&done, t] {
        std::this_thread::sleep_for(std::chrono::milliseconds(t));
        done = true;
    });
    int looks = 0;
    do {
        std::this_thread::yield();
        ++looks;
    } while (!done);
    return looks;
}

void Spinner::generateRandomBytes(MutableBytes buffer, std::size_t bstart, std::size_t bnum) {
    std::mt19937 generator(std::random_device{}());
    for (std::uint8_t& byte : Slice(buffer, bstart, bnum)) {
        generator.discard(1);
        byte = static_cast<std::uint8_t>(generator() ^ spin(10) ^ CurrentTimeMillis());
    }
}

} // namespace vellora::Cryptography
