#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vellora::load {

// The addresses of loopback that the attackers come from, in host order. The quick requests come from 127.0.0.1.

/// The attacker's own address, 127.0.0.66.
constexpr std::uint32_t AttackerAddress = 0x7f000042;

/// Many clients, one address each: 127.1.0.0 and up.
constexpr std::uint32_t ClientAddress(int client) {
    return 0x7f010000 + static_cast<std::uint32_t>(client);
}

/// Many addresses of the attacker's, 127.2.0.0 and up, since the server lets one address hold only a few connections.
constexpr std::uint32_t SpreadAddress(int socket) {
    constexpr int SocketsPerAddress = 50;
    return 0x7f020000 + static_cast<std::uint32_t>(socket / SocketsPerAddress);
}

/// Addresses that are each used once, 127.4.0.0 and up (127.3 is the handshakes'): a client that the server has never
/// seen, whatever it has seen of the others.
constexpr std::uint32_t FreshAddress(int use) {
    return 0x7f040000 + static_cast<std::uint32_t>(use);
}

/// A device id that no device has had before.
std::string NewDevice(std::string_view kind);

} // namespace vellora::load
