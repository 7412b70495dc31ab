#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace vellora::load {

struct LoadOptions {
    int Port = 0;
    int Clients = 50;
    std::chrono::seconds Duration{30};
    /// The process whose memory is watched.
    int ServerProcess = 0;
};

struct AttackOptions {
    /// Connections that send header lines of 8 KB until they are turned away, one after another.
    int Flooders = 2;
    /// Sockets that send a byte every 3 seconds and are opened again when the server lets them go.
    int IdleSockets = 64;
    /// Threads that guess the password of `Victim`.
    int Guessers = 8;
    std::string Victim;
};

/// What a run measured. Times in microseconds, memory in bytes.
struct Figures {
    std::vector<std::int64_t> Latencies;
    int Failures = 0;
    std::int64_t PeakMemory = 0;
    // The attacker's side.
    int FloodsRefused = 0;
    std::int64_t FloodBytes = 0;
    int IdleReopened = 0;
    int GuessesChecked = 0;
    int GuessesThrottled = 0;

    std::int64_t Percentile(double fraction) const;
};

/// The server's resident memory now, from /proc.
std::int64_t ResidentMemory(int process);

/// A mixed load of quick requests from `Clients` accounts of their own; with `attack`, beside the attacker.
Figures Run(const LoadOptions& options, const AttackOptions* attack);

/// Opens an account with a device login, and gives its ticket; with an address, also a password.
std::string OpenAccount(int port, const std::string& deviceId, const std::string& email = {});

} // namespace vellora::load
