#pragma once

#include "server/limits/Limits.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <semaphore>
#include <string>
#include <unordered_map>

namespace vellora::server {

using Time = std::chrono::sys_seconds;

/// Slows down the guessing of passwords, for each account and for each address. Any thread may use it.
class LoginThrottle {
public:
    explicit LoginThrottle(const Limits& limits) : limits(limits) {}

    /// Zero when a password of `account` may be tried from `address` now; otherwise how long the caller must wait.
    /// A try that is let through counts as a failure until `Succeeded`, so that guesses sent in parallel wait as
    /// their sequence would.
    std::chrono::seconds Admit(const std::string& account, const std::string& address, Time now);
    /// The try that was let through had the right password.
    void Succeeded(const std::string& account, const std::string& address);

private:
    struct Failures {
        int Count = 0;
        Time Last;
    };
    using Table = std::unordered_map<std::string, Failures>;

    std::chrono::seconds Wait(Table& table, const std::string& key, int freeCount, Time now) const;
    void Count(Table& table, const std::string& key, Time now);

    const Limits& limits;
    std::mutex mutex;
    Table accounts;
    Table addresses;
};

/// At most `count` events for each key in any stretch of `window`. Any thread may use it.
class Quota {
public:
    Quota(int count, std::chrono::seconds window) : count(count), window(window) {}

    /// False, with nothing counted, when the key has had its share.
    bool Take(const std::string& key, Time now);

private:
    const int count;
    const std::chrono::seconds window;
    std::mutex mutex;
    std::unordered_map<std::string, std::deque<Time>> events;
};

/// Lets a few threads at a time do work that takes much memory, and the others wait for a turn.
class Turns {
public:
    explicit Turns(int places) : places(places) {}

    template <typename Work>
    auto Run(Work work) {
        const Turn turn(*this);
        return work();
    }

    /// The threads that wait for a turn or have one.
    int Busy() const { return busy; }

private:
    struct Turn {
        explicit Turn(Turns& turns) : turns(turns) {
            ++turns.busy;
            turns.places.acquire();
        }
        ~Turn() {
            turns.places.release();
            --turns.busy;
        }
        Turns& turns;
    };

    std::counting_semaphore<> places;
    std::atomic<int> busy = 0;
};

/// What the routes share to keep one client from taking the server for itself.
struct Safeguards {
    explicit Safeguards(const Limits& limits)
        : Settings(limits), Logins(Settings), ResetMails(Settings.ResetMailsPerHour, std::chrono::hours(1)),
          Hashing(Settings.ConcurrentHashes) {}

    const Limits Settings;
    LoginThrottle Logins;
    Quota ResetMails;
    /// Taken for each password hash, which bounds the memory that hashes take.
    Turns Hashing;
};

} // namespace vellora::server
