/*
 * Tests numbers for primality and generates random primes and coprimes. Cheap checks come first:
 * small or even numbers are answered directly, and the general tests divide by the primes below
 * 2000. What remains goes to modular tests, either with random bases over several rounds or with
 * the fixed base 2 followed by a Lucas test. The tests work on the absolute value, so the sign of
 * a number does not matter to them.
 */
#include "engine/platform/Random.h"
#include "framework/crypto/BigInteger.h"

#include <optional>

namespace vellora::Cryptography {
namespace {

// Built once, on the first call. The primes are in ascending order, which the trial division
// relies on.
const std::vector<int>& primesBelow2000() {
    static const std::vector<int> primes = [] {
        std::vector<int> found;
        for (int candidate = 2; candidate < 2000; ++candidate) {
            if (std::none_of(found.begin(), found.end(), [candidate](int prime) { return candidate % prime == 0; })) {
                found.push_back(candidate);
            }
        }
        return found;
    }();
    return primes;
}

BigInteger Modulo(const BigInteger& value, const BigInteger& n) {
    const BigInteger rest = value % n;
    // A remainder of -2 modulo 5 becomes 3, so results lie between 0 and n - 1.
    return rest.IsNegative() ? rest + n : rest;
}

/// The sum of two numbers below `n`, modulo `n`. Adding first could reach the sign bit.
BigInteger AddModulo(const BigInteger& a, const BigInteger& b, const BigInteger& n) {
    // For 2 + 3 modulo 5 this takes 2 - (5 - 3) = 0; for 2 + 3 modulo 7 it takes 2 - 4 = -2, which
    // becomes 5.
    return Modulo(a - (n - b), n);
}

/// V(2k) from V(k) and Q^k.
BigInteger DoubledLucasV(const BigInteger& v, const BigInteger& qPower, const BigInteger& n) {
    // Uses V(2k) = V(k)^2 - 2Q^k.
    return Modulo(v.modMul(v, n) - AddModulo(qPower, qPower, n), n);
}

/// The answer for an even number and for one below 5; the tests proper handle the rest.
std::optional<bool> Obvious(const BigInteger& n) {
    // 2 and 3 are prime; 0, 1, 4 and larger even numbers are not. An empty answer therefore means
    // an odd number of at least 5, which keeps the divisor n - 3 in the rounds above zero.
    return n < 5 || !n.TestBit(0) ? std::optional(n == 2 || n == 3) : std::nullopt;
}

std::optional<bool> ByTrialDivision(const BigInteger& n) {
    for (const int prime : primesBelow2000()) {
        // Because the primes ascend, reaching one that is not below `n` settles the answer: 7
        // stops at 7 as prime, 9 stops at 3 as composite, and 0 and 1 stop at 2 as not prime.
        // Numbers up to 1999 never get past this loop.
        if (n <= prime || n % prime == 0) {
            return n == prime;
        }
    }
    return std::nullopt;
}

/// `even` as an odd number and the power of two that it is multiplied by.
std::pair<BigInteger, int> SplitTwos(const BigInteger& even) {
    int twos = 0;
    while (!even.TestBit(twos)) {
        ++twos;
    }
    return {even >> twos, twos};
}

bool PassesFermat(const BigInteger& n, const BigInteger& base) {
    return base.modPow(n - 1, n) == 1;
}

// For a prime, the power is 1 at the start or reaches n - 1 during the squarings. With n = 13 and
// base 2, 12 splits into 3 * 2^2; 2^3 = 8 is neither, but its square, 64, is 12 modulo 13, so 13
// passes.
bool PassesStrong(const BigInteger& n, const BigInteger& base) {
    const auto [odd, twos] = SplitTwos(n - 1);
    BigInteger power = base.modPow(odd, n);
    bool passes = power == 1;
    for (int squarings = 0; squarings < twos && !passes; ++squarings) {
        passes = power == n - 1;
        power = power.modMul(power, n);
    }
    return passes;
}

bool PassesEuler(const BigInteger& n, const BigInteger& base) {
    const int symbol = BigInteger::Jacobi(base, n);
    // For odd `n` the shift gives (n - 1) / 2. A symbol of -1 must be turned into n - 1 before it
    // can equal a power, and a symbol of 0 means that the base shares a factor with `n`.
    return symbol != 0 && base.modPow(n >> 1, n) == Modulo(symbol, n);
}

bool PassesRounds(const BigInteger& n, int rounds, engine::Random& random,
                  bool (*passes)(const BigInteger&, const BigInteger&)) {
    if (const auto answer = Obvious(n)) {
        return *answer;
    }
    for (int round = 0; round < rounds; ++round) {
        // The base falls between 2 and n - 2, leaving out the trivial 1 and n - 1. One bit more
        // than `n` has makes the random range long enough to reach each of these bases.
        if (!passes(n, 2 + BigInteger::genRandomBits(n.bitCount() + 1, random) % (n - 3))) {
            return false;
        }
    }
    return true;
}

} // namespace

bool BigInteger::FermatLittleTest(int confidence, engine::Random& rand) const {
    return PassesRounds(abs(), confidence, rand, PassesFermat);
}

bool BigInteger::RabinMillerTest(int confidence, engine::Random& rand) const {
    return PassesRounds(abs(), confidence, rand, PassesStrong);
}

bool BigInteger::SolovayStrassenTest(int confidence, engine::Random& rand) const {
    return PassesRounds(abs(), confidence, rand, PassesEuler);
}

bool BigInteger::LucasStrongTest() const {
    const BigInteger n = abs();
    if (const auto answer = Obvious(n)) {
        return *answer;
    }
    // Selfridge's choice: the first of 5, -7, 9, ... whose symbol is -1. A square has none.
    if (n.sqrt() * n.sqrt() == n) {
        return false;
    }
    std::int64_t d = 5;
    for (int symbol = Jacobi(d, n); symbol != -1; symbol = Jacobi(d, n)) {
        // A zero symbol reveals a common factor of `d` and `n`. It proves `n` composite only when
        // `n` is larger than `d` without its sign: for n = 5 the first symbol is 0 too, and the
        // search moves on to -7.
        if (symbol == 0 && n > std::abs(d)) {
            return false;
        }
        d = d > 0 ? -d - 2 : -d + 2;
    }
    const auto [odd, twos] = SplitTwos(n + 1);
    // With P = 1 and Q = (1 - d) / 4, P^2 - 4Q equals `d`. The division is exact: 5 gives -1 and
    // -7 gives 2.
    auto [u, v, qPower] = LucasSequence(1, (1 - d) / 4, odd, n);
    bool passes = u == 0;
    // Having found no zero U, looks for a zero V at the odd index and at its doublings, one for
    // each factor of two in n + 1.
    for (int doublings = 0; doublings < twos && !passes; ++doublings) {
        passes = v == 0;
        v = DoubledLucasV(v, qPower, n);
        qPower = qPower.modMul(qPower, n);
    }
    return passes;
}

bool BigInteger::isProbablePrime(int confidence, engine::Random& rand) const {
    const auto answer = ByTrialDivision(abs());
    return answer ? *answer : RabinMillerTest(confidence, rand);
}

bool BigInteger::isProbablePrime() const {
    const auto answer = ByTrialDivision(abs());
    // A strong test to base 2 and a strong Lucas test together form the Baillie-PSW test, which
    // needs no random numbers.
    return answer ? *answer : PassesStrong(abs(), 2) && LucasStrongTest();
}

int BigInteger::Jacobi(BigInteger a, BigInteger b) {
    if (b.IsNegative() || !b.TestBit(0)) {
        throw std::domain_error("The Jacobi symbol needs an odd, positive lower number.");
    }
    int symbol = 1;
    // Jacobi(6, 7) splits 6 into 3 * 2. The 2 changes nothing, as 7 is neither 3 nor 5 modulo 8,
    // but 3 and 7 are both 3 modulo 4, so the sign flips. The pair becomes (1, 3), then (0, 1),
    // and the result is -1.
    for (a = Modulo(a, b); a != 0;) {
        const auto [odd, twos] = SplitTwos(a);
        const int low = b.IntValue() & 7;
        const bool flippedByTwos = twos % 2 == 1 && (low == 3 || low == 5);
        const bool flippedByReciprocity = odd.TestBit(1) && b.TestBit(1);
        symbol = flippedByTwos == flippedByReciprocity ? symbol : -symbol;
        a = std::exchange(b, odd) % odd;
    }
    // By now `b` is the greatest common divisor of the two numbers, and the symbol is 0 unless
    // that is 1.
    return b == 1 ? symbol : 0;
}

std::array<BigInteger, 3> BigInteger::LucasSequence(const BigInteger& P, const BigInteger& Q, const BigInteger& k,
                                                    const BigInteger& n) {
    // The inverse of 2 for an odd `n`: with n = 7 it is 4, as 2 * 4 = 8 leaves 1.
    const BigInteger half = (n >> 1) + 1;
    const auto mean = [&](const BigInteger& a, const BigInteger& b) { return AddModulo(a, b, n).modMul(half, n); };
    const BigInteger discriminant = P.modMul(P, n) - Q.modMul(4, n);
    BigInteger u = 0, v = Modulo(2, n), qPower = Modulo(1, n);
    // Reads `k` from its top bit, keeping U, V and the power of Q for the part read so far. Each
    // bit doubles the index and a set bit adds one. With P = 1, Q = -1 and k = 3, U goes 0, 1, 2
    // and V goes 2, 1, 4.
    for (int bit = k.bitCount() - 1; bit >= 0; --bit) {
        u = u.modMul(v, n);
        v = DoubledLucasV(v, qPower, n);
        qPower = qPower.modMul(qPower, n);
        if (k.TestBit(bit)) {
            // Kept apart because the new V still needs the old U.
            const BigInteger nextU = mean(P.modMul(u, n), v);
            v = mean(discriminant.modMul(u, n), P.modMul(v, n));
            u = nextU;
            qPower = qPower.modMul(Q, n);
        }
    }
    return {u, v, qPower};
}

BigInteger BigInteger::genRandomBits(int bits, engine::Random& rand) {
    if (bits < 1 || bits >= static_cast<int>(32 * maxLength)) {
        throw std::domain_error("The number of bits is out of range.");
    }
    BigInteger value;
    std::generate_n(value.data.begin(), (bits + 31) / 32, [&rand] { return rand.Next(); });
    // Drawing whole words gives too many bits: 33 bits take two words, and the surplus is masked
    // off. Setting the top bit then makes the length exact.
    value = value & ((BigInteger(1) << bits) - 1);
    value.setBit(bits - 1);
    return value;
}

BigInteger BigInteger::genPseudoPrime(int bits, int confidence, engine::Random& rand) {
    // One bit would yield the candidate 1 forever, and the loop below would not end.
    if (bits < 2) {
        throw std::domain_error("No prime has so few bits.");
    }
    for (;;) {
        if (const BigInteger candidate = genRandomBits(bits, rand) | 1; candidate.isProbablePrime(confidence, rand)) {
            return candidate;
        }
    }
}

BigInteger BigInteger::genCoPrime(int bits, engine::Random& rand) const {
    constexpr int MostTries = 10'000;
    // The tries are limited because no answer may exist: with two bits the candidates are 2 and 3,
    // and neither is coprime to 6.
    for (int tries = 0; tries < MostTries; ++tries) {
        if (const BigInteger candidate = genRandomBits(bits, rand); gcd(candidate) == 1) {
            return candidate;
        }
    }
    throw std::domain_error("No number of that many bits is coprime to this one.");
}

} // namespace vellora::Cryptography
