#pragma once

#include "framework/util/Sha256.h"

#include <string>
#include <string_view>

// Tickets, device ids and sign-in codes are stored only as their `Sha256`.
namespace vellora::server {

/// Unguessable lower-case hexadecimal text, two digits for each of `bytes`.
std::string RandomToken(std::size_t bytes = 32);

/// A salted scrypt hash that names its own cost.
std::string HashPassword(std::string_view password);

/// False also when `hash` did not come from `HashPassword`.
bool MatchesPassword(std::string_view password, const std::string& hash);

} // namespace vellora::server
