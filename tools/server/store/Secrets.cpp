#include "server/store/Secrets.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace vellora::server {
namespace {

/// scrypt's N is 2 to this power: 32 MiB a hash.
constexpr unsigned ScryptCost = 15;
constexpr unsigned ScryptBlockSize = 8;
constexpr std::uint64_t ScryptMemoryLimit = 256 << 20;

template <typename Bytes>
std::string ToHex(const Bytes& bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string Scrypt(std::string_view password, std::string_view salt, unsigned cost) {
    std::array<unsigned char, 32> key{};
    if (EVP_PBE_scrypt(password.data(), password.size(), reinterpret_cast<const unsigned char*>(salt.data()),
                       salt.size(), std::uint64_t{1} << cost, ScryptBlockSize, 1, ScryptMemoryLimit, key.data(),
                       key.size()) != 1) {
        throw std::runtime_error("Could not hash a password");
    }
    return fmt::format("scrypt${}${}${}", cost, salt, ToHex(key));
}

} // namespace

std::string RandomToken(std::size_t bytes) {
    std::vector<unsigned char> random(bytes);
    if (RAND_bytes(random.data(), static_cast<int>(bytes)) != 1) {
        throw std::runtime_error("The system has no random numbers");
    }
    return ToHex(random);
}

std::string HashPassword(std::string_view password) {
    return Scrypt(password, RandomToken(16), ScryptCost);
}

bool MatchesPassword(std::string_view password, const std::string& hash) {
    unsigned cost = 0;
    char salt[33] = {};
    if (std::sscanf(hash.c_str(), "scrypt$%2u$%32[0-9a-f]", &cost, salt) != 2 || cost >= 32) {
        return false;
    }
    const std::string candidate = Scrypt(password, salt, cost);
    return candidate.size() == hash.size() && CRYPTO_memcmp(candidate.data(), hash.data(), hash.size()) == 0;
}

} // namespace vellora::server
