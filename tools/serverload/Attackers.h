#pragma once

#include "serverload/Load.h"

#include <filesystem>
#include <memory>
#include <span>
#include <string_view>

namespace vellora::load {

/// What an attacker may use of the server that it attacks.
struct Arena {
    Target Server;
    /// The content that the server reads, whose challengers become ghosts.
    std::filesystem::path Content;
    /// The server's data folder, to see how it grows.
    std::filesystem::path Data;
    /// The server's process, to see what it spends and to bound what it may hold.
    int Process = 0;
};

/// One attack, chosen by name on the command line.
struct Mode {
    const char* Name;
    /// What the attacker does, for the usage text.
    const char* Does;
    /// The attack is on TLS, and so are the quick requests beside it.
    bool NeedsTls = false;
    /// Makes the attacker ready, with the accounts that it needs.
    std::unique_ptr<Attacker> (*Make)(const Arena& arena) = nullptr;
};

/// Every mode, in the order of the usage text.
std::span<const Mode> Modes();
/// None for a name that no mode has.
const Mode* FindMode(std::string_view name);

} // namespace vellora::load
