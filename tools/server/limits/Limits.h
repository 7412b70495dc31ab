#pragma once

#include <chrono>

namespace vellora::server {

/// How much one client may ask of the server. Each default is chosen so that a player never meets it.
struct Limits {
    /// A session ends after this long without a request that carries its ticket. The game logs in at every start.
    std::chrono::seconds TicketLifetime = std::chrono::days(7);

    /// Failed password logins that cost no wait, for one account and for one address (which a household may share).
    int FreeFailuresPerAccount = 5;
    int FreeFailuresPerAddress = 10;
    /// Each failure beyond those doubles the wait before the next try, from one second up to this.
    std::chrono::seconds LongestLoginWait = std::chrono::minutes(15);
    /// Failures are forgotten after this long without another; an account's also by a successful login.
    std::chrono::seconds FailureMemory = std::chrono::days(1);

    /// Password-reset mails to one account within an hour.
    int ResetMailsPerHour = 3;
    /// Passwords hashed at the same time. Each hash takes 32 MiB.
    int ConcurrentHashes = 2;
};

} // namespace vellora::server
