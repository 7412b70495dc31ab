#pragma once

#include <cstdint>
#include <span>

namespace vellora::engine {

/// A small, fast generator (PCG32) that gives the same numbers for a seed on every machine. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) { Seed(seed); }

    void Seed(std::uint64_t seed);
    std::uint32_t Next();

    /// Uniform in [0, 1).
    float Value();
    /// Uniform in [min, max); `min` when that range is empty.
    int Range(int min, int max);
    /// Uniform between the two.
    float Range(float min, float max) { return min + (max - min) * Value(); }

private:
    std::uint64_t state = 0;
};

/// Fills the bytes from the system's secure source; throws when there is none.
void FillSecureRandom(std::span<std::uint8_t> bytes);

} // namespace vellora::engine
