#pragma once

#include <string>
#include <string_view>

namespace vellora::server {

/// Unguessable lower-case hexadecimal text, two digits for each of `bytes`.
std::string RandomToken(std::size_t bytes = 32);

/// SHA-256 in lower-case hexadecimal. Tickets, device ids and sign-in codes are stored only in this form.
std::string Sha256(std::string_view data);

/// A salted scrypt hash that names its own cost.
std::string HashPassword(std::string_view password);

/// False also when `hash` did not come from `HashPassword`.
bool MatchesPassword(std::string_view password, const std::string& hash);

} // namespace vellora::server
