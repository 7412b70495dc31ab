/*
 * Draws repeatable numbers from one 64-bit state, and separately fills buffers with the system's
 * random bytes. `Value` and `Range` both advance the state through `Next`, so the order of calls
 * decides what each gets.
 */
#include "engine/platform/Random.h"

#include <sys/random.h>

#include <bit>
#include <cerrno>
#include <system_error>

namespace vellora::engine {

void Random::Seed(std::uint64_t seed) {
    state = 0;
    Next();
    state += seed;
    Next();
}

std::uint32_t Random::Next() {
    const std::uint64_t old = state;
    state = old * 6364136223846793005ULL + 1442695040888963407ULL;
    return std::rotr(static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27), static_cast<int>(old >> 59));
}

float Random::Value() {
    // A float holds 24 bits exactly, so the largest result is just below 1 and is never rounded up
    // to it.
    return static_cast<float>(Next() >> 8) * 0x1p-24f;
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Subtracts in 64 bits, as the distance may not fit an int.
    const auto count = static_cast<std::uint32_t>(std::int64_t{max} - min);
    // This is 2^32 modulo `count`. For a count of 10 it is 6: draws of 0 to 5 are repeated, which
    // leaves a multiple of 10 and makes each remainder equally likely.
    const std::uint32_t biasedBelow = -count % count;
    std::uint32_t drawn = Next();
    while (drawn < biasedBelow) {
        drawn = Next();
    }
    return static_cast<int>(std::int64_t{min} + drawn % count);
}

void FillSecureRandom(std::span<std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t count = getrandom(bytes.data(), bytes.size(), 0);
        if (count >= 0) {
            bytes = bytes.subspan(static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            throw std::system_error(errno, std::generic_category(), "No secure random source");
        }
    }
}

} // namespace vellora::engine
