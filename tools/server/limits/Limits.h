#pragma once

#include <chrono>
#include <cstddef>

namespace vellora::server {

/// How much one client may ask of the server. Each default is chosen so that a player never meets it.
struct Limits {
    /// A session ends after this long without a request that carries its ticket. The game logs in at every start.
    std::chrono::seconds TicketLifetime = std::chrono::days(7);

    /// Failed password logins that cost no wait, for one account and for one address (which a household may share).
    /// The account's count holds back only addresses that have failed themselves, so that guesses from elsewhere never
    /// keep the owner out.
    int FreeFailuresPerAccount = 5;
    int FreeFailuresPerAddress = 10;
    /// Each failure beyond those doubles the wait before the next try, from one second up to this.
    std::chrono::seconds LongestLoginWait = std::chrono::minutes(15);
    /// Failures are forgotten after this long without another; an account's also by a successful login.
    std::chrono::seconds FailureMemory = std::chrono::days(1);

    /// Password-reset mails to one account from one address, and from one address to any accounts, within an hour.
    int ResetMailsPerHour = 3;
    int ResetMailsPerAddressPerHour = 10;
    /// New accounts, and new passwords (each of which costs a hash), from one address within an hour. A logout makes
    /// a new account.
    int AccountsPerAddressPerHour = 30;
    int NewPasswordsPerAddressPerHour = 10;
    /// Logins with the right password from one address within an hour, each of which costs a hash too; a wrong one
    /// counts among the failures instead. The game asks for a password only to bring an account to another device.
    int PasswordLoginsPerAddressPerHour = 20;

    /// Threads that work out the answers to requests, and the requests that may wait for one; past them, 503.
    int RequestWorkers = 16;
    int QueuedRequests = 256;
    /// The uses of sessions that reads answered in place leave to be written, which may wait: one for each session at
    /// most, and past them a use is dropped, to be written by the session's next request.
    int QueuedUses = 256;
    /// Passwords hashed at the same time, each in 32 MiB, and the hashes that may wait for a turn.
    int ConcurrentHashes = 2;
    int QueuedHashes = 16;
    /// Ghosts replayed at the same time, and the uploads that may wait for a turn.
    int ConcurrentVerifications = 2;
    int QueuedVerifications = 8;
    /// Uploads, a ghost sent again among them, for one account within an hour; and replays for all within a minute. A
    /// race takes longer than a minute.
    int VerificationsPerAccountPerHour = 60;
    int VerificationsPerMinute = 120;
    /// The bytes of verified ghosts that one account keeps.
    std::size_t GhostBytesPerAccount = 32 << 20;
};

} // namespace vellora::server
