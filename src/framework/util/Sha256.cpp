/*
 * Hashes the bytes with OpenSSL in one call, then prints two hex digits per byte, so 32 bytes
 * become 64 characters.
 */
#include "framework/util/Sha256.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <array>

namespace vellora {

std::string Sha256(std::string_view data) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(data.data()), data.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

} // namespace vellora
