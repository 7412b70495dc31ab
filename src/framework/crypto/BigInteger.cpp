/*
 * Implements fixed-width signed integers on an array of 32-bit words, lowest word first. Addition,
 * comparison and the conversions from and to bytes work on the words directly. Multiplication,
 * division, shifts and the modular functions copy their operands into `Number`, let OpenSSL
 * compute without a width limit, and come back through `Number::Wrapped`, which cuts the result to
 * the fixed width. `Compute` is the common path for operations that can fail, and turns a failure
 * into `std::domain_error`.
 */
#include "framework/crypto/BigInteger.h"

#include "framework/crypto/Crypto.h"

#include <openssl/bn.h>

#include <bit>
#include <memory>

namespace vellora::Cryptography {
namespace {

constexpr int Width = 32 * BigInteger::maxLength;
constexpr std::string_view Digits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

/// The same number in OpenSSL's form, for the length of one operation.
class Number {
public:
    explicit Number(const BigInteger& value = {}) {
        // OpenSSL keeps sign and magnitude apart. The lowest value, -2^4479, is its own `abs()`,
        // but its bits read as unsigned are 2^4479, so the magnitude is right even then.
        const Bytes magnitude = value.abs().getBytes();
        number.reset(BN_bin2bn(magnitude.data(), static_cast<int>(magnitude.size()), nullptr));
        BN_set_negative(*this, value.IsNegative());
    }

    operator BIGNUM*() const { return number.get(); }

    BigInteger Wrapped() const {
        // Keeps the magnitude modulo 2^4480, so 2^4480 + 5 becomes 5. The call reports failure for
        // a number that is already shorter, but leaves it unchanged, so the result can be ignored.
        // Negating afterwards gives the two's complement wrap.
        BN_mask_bits(*this, Width);
        Bytes magnitude(BN_num_bytes(*this));
        BN_bn2bin(*this, magnitude.data());
        return BN_is_negative(*this) ? -BigInteger(magnitude) : BigInteger(magnitude);
    }

private:
    std::unique_ptr<BIGNUM, void (*)(BIGNUM*)> number{nullptr, BN_clear_free};
};

/// Runs one of OpenSSL's operations, which write to their first argument and take scratch space as their last.
template <typename Operation, typename... Operands>
BigInteger Compute(const char* failure, Operation operation, const Operands&... operands) {
    const std::unique_ptr<BN_CTX, void (*)(BN_CTX*)> scratch(BN_CTX_new(), BN_CTX_free);
    const Number result;
    // The temporary operands live until the end of this full expression, so their pointers stay
    // valid throughout the call. `BN_mod_inverse` returns a pointer instead of a flag, and null
    // counts as failure here just the same.
    if (!operation(result, Number(operands)..., scratch.get())) {
        throw std::domain_error(failure);
    }
    return result.Wrapped();
}

void RequireRadix(int radix) {
    if (radix < 2 || radix > std::ssize(Digits)) {
        throw std::domain_error("The radix must be from 2 to 36.");
    }
}

} // namespace

BigInteger::BigInteger(std::string_view text, int radix) {
    RequireRadix(radix);
    const bool negative = text.starts_with('-');
    const Number magnitude;
    for (const unsigned char letter : text.substr(negative)) {
        // Searching only the first `radix` digits refuses "2" in radix 2. Lower-case letters are
        // accepted.
        const std::size_t digit = Digits.substr(0, radix).find(static_cast<char>(std::toupper(letter)));
        if (digit == std::string_view::npos) {
            throw std::domain_error("The text is not a number.");
        }
        BN_mul_word(magnitude, radix);
        BN_add_word(magnitude, digit);
        // A magnitude of 4480 bits would reach the sign bit, so the limit is 2^4479 - 1 for either
        // sign. Testing after each digit also stops a long text from growing the number further.
        if (BN_num_bits(magnitude) >= Width) {
            throw std::domain_error("Byte overflow in constructor.");
        }
    }
    *this = negative ? -magnitude.Wrapped() : magnitude.Wrapped();
}

BigInteger::BigInteger(ByteView bytes) {
    if (bytes.size() > sizeof(data)) {
        throw std::domain_error("Byte overflow in constructor.");
    }
    // The last byte is the lowest. The bytes 01 02 03 04 05 give `data[0]` = 0x02030405 and
    // `data[1]` = 1. A full 560 bytes with the top bit set make a negative number.
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        data[index / 4] |= std::uint32_t{bytes[bytes.size() - 1 - index]} << 8 * (index % 4);
    }
}

BigInteger::BigInteger(std::span<const std::uint32_t> words) {
    if (words.size() > maxLength) {
        throw std::domain_error("Byte overflow in constructor.");
    }
    std::reverse_copy(words.begin(), words.end(), data.begin());
}

int BigInteger::bitCount() const {
    const auto top = std::find_if(data.rbegin(), data.rend(), [](std::uint32_t word) { return word != 0; });
    // With `data[1]` = 1 and zeros above it, `data.rend() - top` is 2 and the word has 31 leading
    // zeros: 64 - 31 = 33 bits. Zero has 0 bits, a negative number all 4480.
    return top == data.rend() ? 0 : 32 * static_cast<int>(data.rend() - top) - std::countl_zero(*top);
}

Bytes BigInteger::getBytes() const {
    // Zero gives no bytes at all, and a negative number all 560 of its two's complement.
    Bytes bytes((bitCount() + 7) / 8);
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        bytes[bytes.size() - 1 - index] = static_cast<std::uint8_t>(data[index / 4] >> 8 * (index % 4));
    }
    return bytes;
}

std::string BigInteger::ToString(int radix) const {
    RequireRadix(radix);
    const Number rest(*this);
    std::string reversed;
    do {
        // `BN_div_word` divides `rest` in place and returns the remainder, so digits come lowest
        // first: -10 collects "01-" and is then reversed. The loop runs once even for zero, which
        // gives "0".
        reversed += Digits[BN_div_word(rest, radix)];
    } while (!BN_is_zero(rest));
    reversed += IsNegative() ? "-" : "";
    return {reversed.rbegin(), reversed.rend()};
}

std::string BigInteger::ToHexString() const {
    std::string text;
    // Starts at the highest digit in use: 0x1F has 5 bits, so digits 1 and 0 are written. The
    // `max` lets zero print as "0".
    for (int digit = std::max(bitCount() - 1, 0) / 4; digit >= 0; --digit) {
        text += Digits[data[digit / 8] >> 4 * (digit % 8) & 15];
    }
    return text;
}

BigInteger operator+(const BigInteger& a, const BigInteger& b) {
    std::uint64_t sum = 0;
    BigInteger result;
    for (std::size_t index = 0; index < BigInteger::maxLength; ++index) {
        // The upper half of `sum` carries into the next word. The carry out of the last word is
        // dropped, which is the wrap that subtraction by adding `-b` relies on.
        sum = (sum >> 32) + a.data[index] + b.data[index];
        result.data[index] = static_cast<std::uint32_t>(sum);
    }
    return result;
}

BigInteger operator*(const BigInteger& a, const BigInteger& b) {
    return Compute("The product cannot be formed.", BN_mul, a, b);
}

BigInteger operator/(const BigInteger& a, const BigInteger& b) {
    // Leaves out the remainder, to fit the argument order `Compute` expects. `BN_div` truncates
    // toward zero, so -7 / 2 is -3 and `operator%`, built on it, gives -1.
    const auto divide = [](BIGNUM* quotient, BIGNUM* dividend, BIGNUM* divisor, BN_CTX* scratch) {
        return BN_div(quotient, nullptr, dividend, divisor, scratch);
    };
    return Compute("Division by zero.", divide, a, b);
}

std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
    if (a.IsNegative() != b.IsNegative()) {
        // The operands are swapped because the negative one is the smaller. With equal signs,
        // two's complement words order correctly as unsigned ones from the top down.
        return b.IsNegative() <=> a.IsNegative();
    }
    return std::lexicographical_compare_three_way(a.data.rbegin(), a.data.rend(), b.data.rbegin(), b.data.rend());
}

BigInteger BigInteger::operator<<(int bits) const {
    const Number shifted(*this);
    // A negative count shifts by nothing; one of `Width` or more gives 0.
    BN_lshift(shifted, shifted, std::clamp(bits, 0, Width));
    return shifted.Wrapped();
}

BigInteger BigInteger::operator>>(int bits) const {
    if (IsNegative()) {
        // Rounds down, where shifting the magnitude would round toward zero: for -5 >> 1, ~-5 is
        // 4, 4 >> 1 is 2, and ~2 is -3.
        return ~(~*this >> bits);
    }
    const Number shifted(*this);
    BN_rshift(shifted, shifted, std::max(bits, 0));
    return shifted.Wrapped();
}

BigInteger BigInteger::modMul(const BigInteger& factor, const BigInteger& n) const {
    return Compute("Division by zero.", BN_mod_mul, *this, factor, n.abs());
}

BigInteger BigInteger::modPow(const BigInteger& exp, const BigInteger& n) const {
    if (exp.IsNegative()) {
        throw std::domain_error("Positive exponents only.");
    }
    return Compute("Division by zero.", BN_mod_exp, *this, exp, n.abs());
}

BigInteger BigInteger::modInverse(const BigInteger& modulus) const {
    // An inverse exists only if the two share no factor: 3 modulo 7 gives 5, while 2 modulo 4
    // throws.
    return Compute("The number has no inverse.", BN_mod_inverse, *this, modulus.abs());
}

BigInteger BigInteger::gcd(const BigInteger& other) const {
    return Compute("The divisor cannot be found.", BN_gcd, abs(), other.abs());
}

BigInteger BigInteger::sqrt() const {
    if (IsNegative()) {
        throw std::domain_error("A negative number has no square root.");
    }
    // Newton's method falls to the root from any start above it.
    BigInteger root = BigInteger(1) << (bitCount() + 1) / 2;
    // For 10 the start is 4, then 3, and the next step gives 3 again, which ends the loop. Only an
    // input of 0 brings `root` to 0, and the condition then prevents a division by it.
    while (root != 0) {
        const BigInteger better = (root + *this / root) >> 1;
        if (better >= root) {
            break;
        }
        root = better;
    }
    return root;
}

} // namespace vellora::Cryptography
