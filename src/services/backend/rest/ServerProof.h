#pragma once

#include <string>
#include <string_view>

namespace vellora {

/// Through this environment variable vellora-launch hands the server that it starts and the game the same secret, so
/// that the game logs in only to that server: the environment, unlike the command line, only the user can read.
constexpr const char* ServerSecretVariable = "VELLORA_SERVER_SECRET";

/// What a server that knows `secret` answers to the game's `challenge` at discovery: lower-case hexadecimal, from which
/// neither can be found. A new challenge each time keeps an answer from being replayed.
std::string ServerProof(std::string_view secret, std::string_view challenge);

/// The secret of this process's environment; empty without one.
std::string ServerSecretOfEnvironment();

/// The same, which it then removes so that no program that this one starts inherits it. Call it before any thread
/// starts.
std::string TakeServerSecret();

} // namespace vellora
