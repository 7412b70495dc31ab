#pragma once

#include "base/Bytes.h"

#include <algorithm>
#include <array>
#include <compare>
#include <functional>
#include <string>
#include <utility>

namespace vellora::engine {
class Random;
}

namespace vellora::Cryptography {

/// A signed integer of 4480 bits in two's complement. Arithmetic wraps, division truncates toward zero, and what has
/// no result (a zero divisor, input that is too long) throws `std::domain_error`.
class BigInteger {
public:
    static constexpr std::size_t maxLength = 140;

    BigInteger() = default;

    template <std::integral T>
    BigInteger(T value) {
        data.fill(std::cmp_less(value, 0) ? ~0u : 0u);
        data[0] = static_cast<std::uint32_t>(value);
        data[1] = static_cast<std::uint32_t>(static_cast<std::uint64_t>(value) >> 32);
    }

    /// Digits of a radix from 2 to 36, after an optional minus sign.
    BigInteger(std::string_view text, int radix);
    /// Both most significant first.
    explicit BigInteger(ByteView bytes);
    explicit BigInteger(std::span<const std::uint32_t> words);

    /// The words in use, at least 1; all of them for a negative number.
    int dataLength() const { return std::max((bitCount() + 31) / 32, 1); }
    /// The position of the highest set bit plus one.
    int bitCount() const;
    bool IsNegative() const { return data.back() >> 31; }
    bool TestBit(std::size_t bit) const { return data.at(bit / 32) >> bit % 32 & 1; }
    void setBit(std::size_t bit) { data.at(bit / 32) |= 1u << bit % 32; }
    void unsetBit(std::size_t bit) { data.at(bit / 32) &= ~(1u << bit % 32); }

    /// The low bits.
    std::int32_t IntValue() const { return static_cast<std::int32_t>(data[0]); }
    std::int64_t LongValue() const { return static_cast<std::int64_t>(std::uint64_t{data[1]} << 32 | data[0]); }
    /// As few as hold `bitCount` bits, most significant first.
    Bytes getBytes() const;
    std::string ToString(int radix = 10) const;
    /// The bits as they are stored, so without a minus sign.
    std::string ToHexString() const;

    friend BigInteger operator+(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator-(const BigInteger& a, const BigInteger& b) { return a + -b; }
    friend BigInteger operator*(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator/(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator%(const BigInteger& a, const BigInteger& b) { return a - a / b * b; }
    friend BigInteger operator&(const BigInteger& a, const BigInteger& b) { return Combine(a, b, std::bit_and()); }
    friend BigInteger operator|(const BigInteger& a, const BigInteger& b) { return Combine(a, b, std::bit_or()); }
    friend BigInteger operator^(const BigInteger& a, const BigInteger& b) { return Combine(a, b, std::bit_xor()); }
    friend bool operator==(const BigInteger& a, const BigInteger& b) = default;
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b);
    BigInteger operator~() const { return *this ^ -1; }
    BigInteger operator-() const { return ~*this + 1; }
    BigInteger& operator++() { return *this = *this + 1; }
    BigInteger& operator--() { return *this = *this - 1; }
    BigInteger operator<<(int bits) const;
    /// Keeps the sign.
    BigInteger operator>>(int bits) const;

    BigInteger abs() const { return IsNegative() ? -*this : *this; }
    BigInteger max(const BigInteger& other) const { return std::max(*this, other); }
    BigInteger min(const BigInteger& other) const { return std::min(*this, other); }
    /// From 0 up to below |n|, like the next two. The product does not wrap, however wide it is.
    BigInteger modMul(const BigInteger& factor, const BigInteger& n) const;
    BigInteger modPow(const BigInteger& exp, const BigInteger& n) const;
    BigInteger modInverse(const BigInteger& modulus) const;
    BigInteger gcd(const BigInteger& other) const;
    /// Rounded down.
    BigInteger sqrt() const;

    /// The tests ignore the sign, and try `confidence` random bases.
    bool FermatLittleTest(int confidence, engine::Random& rand) const;
    bool RabinMillerTest(int confidence, engine::Random& rand) const;
    bool SolovayStrassenTest(int confidence, engine::Random& rand) const;
    bool LucasStrongTest() const;
    /// Trial division by the primes below 2000, then Rabin and Miller's test.
    bool isProbablePrime(int confidence, engine::Random& rand) const;
    /// Trial division, then the strong tests to base 2 and of Lucas, which no known composite passes.
    bool isProbablePrime() const;

    /// `b` must be odd and positive.
    static int Jacobi(BigInteger a, BigInteger b);
    /// U(k), V(k) and Q^k, modulo an odd `n`.
    static std::array<BigInteger, 3> LucasSequence(const BigInteger& P, const BigInteger& Q, const BigInteger& k,
                                                   const BigInteger& n);

    /// Each has exactly that many bits.
    static BigInteger genRandomBits(int bits, engine::Random& rand);
    static BigInteger genPseudoPrime(int bits, int confidence, engine::Random& rand);
    BigInteger genCoPrime(int bits, engine::Random& rand) const;

private:
    template <typename Operation>
    static BigInteger Combine(BigInteger a, const BigInteger& b, Operation operation) {
        std::transform(a.data.begin(), a.data.end(), b.data.begin(), a.data.begin(), operation);
        return a;
    }

    /// Least significant first.
    std::array<std::uint32_t, maxLength> data{};
};

} // namespace vellora::Cryptography
