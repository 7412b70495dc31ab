/*
 * Tests the cryptographic code: DES and triple DES, RSA wrapping of a key, the big integers
 * beneath it, SHA-1, byte helpers and a hash built on the Game of Life. Expected values are
 * published ones, plain machine arithmetic, or laws that must hold for random numbers. The big
 * integers draw from fixed seeds, so a failure can be repeated.
 */
#include "engine/platform/Random.h"
#include "framework/config/GameConfig.h"
#include "framework/crypto/Hashes.h"
#include "framework/crypto/RSAKey.h"
#include "framework/crypto/TriDESKey.h"

#include <gmock/gmock.h>

#include <set>

namespace vellora::Cryptography {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view KeyText = "0123456789abcdef23456789abcdef01456789abcdef0123";

Bytes FromHex(std::string_view text) {
    // The extra 1 in front keeps leading zeros: "0A" becomes 0x10A, whose bytes are 01 and 0A, and
    // the first is skipped. The text needs an even number of digits, or the 1 shares its byte with
    // the first digit.
    const Bytes marked = BigInteger("1" + std::string(text), 16).getBytes();
    return {marked.begin() + 1, marked.end()};
}

TEST(Des, MatchesPublishedVectors) {
    // NIST SP 800-67, appendix B; then the rounds of a well-known worked example.
    const TriDESKey key(FromHex(KeyText));
    EXPECT_EQ(key.encrypt(0x5468652071756663), 0xA826FD8CE53B855Fu);
    EXPECT_EQ(key.decrypt(0xA826FD8CE53B855F), 0x5468652071756663u);
    // Only the sixteen rounds: the input is what the initial permutation of DES yields, and the
    // output has not gone through the final one.
    EXPECT_EQ(DESKey(0x133457799BBCDFF1).subCrypt(0xCC00CCFFF0AAF0AA), 0x0A4CD99543423234u);
    EXPECT_EQ(DESKey(0x133457799BBCDFF1).subDecrypt(0x0A4CD99543423234), 0xCC00CCFFF0AAF0AAu);
}

TEST(Des, PacketsMatchOpenSslAndBadPaddingGivesNothing) {
    const TriDESKey key(FromHex(KeyText));
    const Bytes packet = key.encryptWithPadding(AsBytes("The quick brown fox"), -2);
    EXPECT_EQ(packet, FromHex("496525DAB59F30771DBE9B42FD15B73705EF62DB03E3550A"));
    EXPECT_EQ(AsText(key.decryptWithPadding(packet, -2)), "The quick brown fox");

    // The first cut leaves whole blocks without the padding, the second not even one block; both
    // give an empty result instead of throwing.
    EXPECT_THAT(key.decryptWithPadding(ByteView(packet).first(16), -2), IsEmpty());
    EXPECT_THAT(key.decryptWithPadding(ByteView(packet).first(7), -2), IsEmpty());
}

TEST(Des, TheTextKeyIsASetting) {
    GameConfig config;
    EXPECT_THROW(Crypto::EncodeTdesUtf8("Vellora", config.CryptoTextKey), std::invalid_argument);
    config.Set("cryptoTextKey", KeyText);
    EXPECT_EQ(Crypto::EncodeTdesUtf8("Vellora", config.CryptoTextKey), "Cipq8KOWNkE=");
}

TEST(Des, KeysOfOtherLengthsAreNormalised) {
    const std::string whole(KeyText);
    // Short keys are filled with zero bytes to 24. Longer ones lose spare zeros at the end or a
    // surplus byte in front.
    for (const auto& [given, used] : {std::pair<std::string, std::string>{"AB", "AB" + std::string(46, '0')},
                                      {whole + "0000", whole},
                                      {"FF" + whole, whole}}) {
        Bytes stored(24);
        TriDESKey(FromHex(given)).getKey(stored);
        EXPECT_EQ(stored, FromHex(used));
    }
}

TEST(Rsa, WrapsAKeyThatFitsItsBlock) {
    engine::Random random(1);
    const BigInteger p = BigInteger::genPseudoPrime(128, 10, random), q = BigInteger::genPseudoPrime(128, 10, random);
    const BigInteger totient = (p - 1) * (q - 1), exponent = totient.genCoPrime(64, random);
    const RSAKey privateKey(exponent.modInverse(totient), p * q, true);
    const TriDESKey key(FromHex(KeyText));

    std::string wrapped;
    key.encryptCryptoKeyHEX(wrapped, RSAKey(exponent, p * q, false));
    Bytes opened(privateKey.plainBlockSize());
    privateKey.decrypt(FromHex(wrapped), 0, opened, 0);
    // The plain block has 31 bytes, so 7 zeros follow the 24 of the key.
    EXPECT_EQ(opened, FromHex(std::string(KeyText) + std::string(14, '0')));

    wrapped.clear();
    // The modulus p alone has 128 bits, or 16 bytes, too few for the key; nothing may be appended
    // before the failure.
    EXPECT_THROW(key.encryptCryptoKeyHEX(wrapped, RSAKey(exponent, p, false)), std::invalid_argument);
    EXPECT_EQ(wrapped, "");
}

TEST(BigInteger, AgreesWithMachineIntegersOnEverySign) {
    for (const std::int64_t a : {0, 7, -7, 1'000'003, -2'000'000'011}) {
        for (const std::int64_t b : {1, 3, -3, 65'537}) {
            const BigInteger x = a, y = b;
            // Division must truncate and the remainder take the sign of a, as in C++: -7 / 3 is -2
            // and -7 % 3 is -1.
            EXPECT_THAT((std::vector{x + y, x - y, x * y, x / y, x % y, x & y, x | y, x ^ y, ~x, x >> 2, x << 9}),
                        ElementsAre(a + b, a - b, a * b, a / b, a % b, a & b, a | b, a ^ b, ~a, a >> 2, a << 9));
            EXPECT_EQ(x < y, a < b);
            EXPECT_EQ((x * y).ToString(), std::to_string(a * b));
        }
    }
}

TEST(BigInteger, LargeValuesDivideRootAndWrap) {
    engine::Random random(2);
    for (int round = 0; round < 20; ++round) {
        const BigInteger a = BigInteger::genRandomBits(random.Range(1, 2000), random);
        const BigInteger b = BigInteger::genRandomBits(random.Range(2, 2000), random);
        EXPECT_EQ((a * b + b - 1) / b, a);
        EXPECT_EQ((a * a).sqrt(), a);
        EXPECT_EQ((a * a - 1).sqrt(), a - 1);
        EXPECT_EQ(BigInteger((-a).ToString(36), 36), -a);
    }
    EXPECT_EQ((BigInteger(1) << 100).ToString(), "1267650600228229401496703205376");
    // Numbers have 4480 bits in two's complement, so bit 4479 is the sign, and 561 bytes are one
    // too many.
    EXPECT_TRUE((BigInteger(1) << 4479).IsNegative());
    EXPECT_THROW(BigInteger(Bytes(561)), std::domain_error);
    EXPECT_THROW(BigInteger(2).modPow(-1, 5), std::domain_error);
    EXPECT_THROW(BigInteger(2) / 0, std::domain_error);
}

TEST(BigInteger, PrimalityTestsTellPrimesFromPseudoprimes) {
    engine::Random random(3);
    for (int n = 0; n < 200; ++n) {
        const BigInteger number = n;
        EXPECT_THAT((std::vector{number.FermatLittleTest(20, random), number.RabinMillerTest(20, random),
                                 number.SolovayStrassenTest(20, random), number.LucasStrongTest()}),
                    testing::Each(number.isProbablePrime()))
            << n;
    }
    EXPECT_TRUE(((BigInteger(1) << 127) - 1).isProbablePrime());
    EXPECT_TRUE(((BigInteger(1) << 2281) - 1).LucasStrongTest()) << "a prime whose square is too wide";
    // A strong pseudoprime to the bases 2 to 17, and the least strong Lucas pseudoprime.
    EXPECT_FALSE(BigInteger(341'550'071'728'321).isProbablePrime());
    EXPECT_TRUE(BigInteger(5459).LucasStrongTest());
    // With these parameters U is the Fibonacci sequence: at index 10 U is 55 and V is 123, and the
    // last value is -1 to the power 10.
    EXPECT_THAT(BigInteger::LucasSequence(1, -1, 10, 1001), ElementsAre(55, 123, 1));
}

TEST(Sha1, GivesThePublishedDigestHoweverTheInputIsCut) {
    const Bytes million(1'000'000, 'a');
    SHA1 hash;
    // Each piece divides the million evenly, as the loop does not shorten the last one; 125 and 40
    // leave partial 64-byte blocks to carry over.
    for (const std::size_t piece : {1'000'000, 125, 40}) {
        hash.Initialize();
        for (std::size_t offset = 0; offset < million.size(); offset += piece) {
            hash.HashCore(million, offset, piece);
        }
        EXPECT_EQ(hash.HashFinal(), FromHex("34aa973cd4c4daa4f61eeb2bdbad27316534016f"));
    }
    EXPECT_THROW(hash.ProcessBlock(million, million.size() - 63), std::out_of_range);
}

TEST(CryptoHelpers, CountersCarryAndCopiesHandlePartialWords) {
    IntCounter counter(2);
    counter.Add(0xFFFFFFFF);
    counter.Add(2);
    EXPECT_EQ(counter.ToULong(), 0x100000001u);
    EXPECT_THROW(counter.Add(1, 0xFFFFFFFF), std::overflow_error);

    Bytes bytes(8);
    std::array<std::uint32_t, 2> words{0x01020304, 0x05060708};
    BigEndianBuffer::BlockCopy<std::uint32_t>(std::span<const std::uint32_t>(words), 0, bytes, 2, 6);
    EXPECT_THAT(bytes, ElementsAre(0, 0, 1, 2, 3, 4, 5, 6));
    BigEndianBuffer::BlockCopy<std::uint32_t>(bytes, 1, std::span(words), 0, 5);
    // Five bytes fill one word and a quarter of the next, whose other bytes become 0 instead of
    // keeping 060708.
    EXPECT_THAT(words, ElementsAre(0x00010203, 0x04000000));

    Bytes noise(10);
    Spinner::generateRandomBytes(noise, 2, 8);
    EXPECT_TRUE(TriDESKey::allZeroes(noise, 0, 2) && !TriDESKey::allZeroes(noise, 2, 8));
}

TEST(GolHash, PlaysLifeWithinItsBoardAndSpreadsItsInputs) {
    GOLHash life(0);
    life.state = 0x1C000000;
    life.iterate();
    // Bits 26 to 28 are a row of three on an 8 by 8 board; it turns into a column, bits 19, 27 and
    // 35.
    EXPECT_EQ(life.state, 0x0808080000u);
    life.state = 0x1C00;
    life.iterate();
    // From row 1 the column would also need bit 3 in row 0, but no cell is born in that border
    // row, so two remain.
    EXPECT_EQ(life.state, 0x080800u);

    std::set<std::int32_t> hashes;
    for (int seed = 0; seed < 500; ++seed) {
        hashes.insert(GOLHash::doHashing(seed, u"ski"));
    }
    EXPECT_EQ(hashes.size(), 500u);
}

} // namespace
} // namespace vellora::Cryptography
