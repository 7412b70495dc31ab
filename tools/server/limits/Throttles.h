#pragma once

#include "server/limits/Limits.h"

#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

namespace vellora::server {

using Time = std::chrono::sys_seconds;

/// Slows down the guessing of passwords, for each account and for each address. Any thread may use it.
class LoginThrottle {
public:
    explicit LoginThrottle(const Limits& limits) : limits(limits) {}

    /// Zero when a password of `account` may be tried from `address` now; otherwise how long the caller must wait.
    /// The account's failures hold back only an address that has failed too. A try that is let through counts as a
    /// failure until `Succeeded` or `Withdrawn`, so that guesses sent in parallel wait as their sequence would.
    std::chrono::seconds Admit(const std::string& account, const std::string& address, Time now);
    /// The try that was let through had the right password.
    void Succeeded(const std::string& account, const std::string& address);
    /// The try that was let through was never made.
    void Withdrawn(const std::string& account, const std::string& address);

private:
    struct Failures {
        int Count = 0;
        Time Last;
    };
    using Table = std::unordered_map<std::string, Failures>;

    /// Drops the key's failures once they are old enough to be forgotten.
    void Forget(Table& table, const std::string& key, Time now);
    std::chrono::seconds Wait(const Table& table, const std::string& key, int freeCount, Time now) const;
    void Count(Table& table, const std::string& key, Time now);
    static void Uncount(Table& table, const std::string& key);

    const Limits& limits;
    std::mutex mutex;
    Table accounts;
    Table addresses;
};

/// At most `count` events for each key in any stretch of `window`. Any thread may use it.
class Quota {
public:
    Quota(int count, std::chrono::seconds window) : count(count), window(window) {}

    /// Zero, with the event counted, when the key has some of its share left; otherwise how long until it has, with
    /// nothing counted.
    std::chrono::seconds Take(const std::string& key, Time now);
    /// Uncounts the event that the key took at `taken`, which did not happen after all, and not another that came
    /// since: the share comes back when the events that did happen leave the window.
    void GiveBack(const std::string& key, Time taken);

private:
    const int count;
    const std::chrono::seconds window;
    std::mutex mutex;
    std::unordered_map<std::string, std::deque<Time>> events;
};

/// What the routes share to keep one client from taking the server for itself.
struct Safeguards {
    explicit Safeguards(const Limits& limits);

    const Limits Settings;
    LoginThrottle Logins;
    /// Keyed by the account and the address that asks, and by the address alone.
    Quota ResetMails;
    Quota ResetMailsFromAddress;
    /// By address.
    Quota NewAccounts;
    Quota NewPasswords;
    Quota PasswordLogins;
    /// By account, and under one key for all.
    Quota Verifications;
    Quota AllVerifications;
};

} // namespace vellora::server
