/*
 * Limits logins and other costly actions per key, in tables held in memory under a mutex. For
 * logins, a try is charged as a failure when it is admitted, and the caller then reports a success
 * or a withdrawal to take that back; with no report it stays a failure. Other actions go through a
 * sliding window of past times, where a zero result means that the action was taken and anything
 * else is the wait. Both kinds of table are pruned before they take in a key.
 */
#include "server/limits/Throttles.h"

#include <algorithm>
#include <vector>

namespace vellora::server {
namespace {

/// Beyond this many keys, those that are quiet are dropped, and then, while all are busy, the half that has been
/// quiet for longest, so that made-up names and addresses cannot fill memory.
constexpr std::size_t MaxKeys = 1 << 16;

template <typename Table, typename LastOf>
void Prune(Table& table, Time now, std::chrono::seconds memory, LastOf lastOf) {
    if (table.size() < MaxKeys) {
        return;
    }
    std::erase_if(table, [&](const auto& entry) { return now - lastOf(entry.second) >= memory; });
    if (table.size() >= MaxKeys / 2) {
        std::vector<Time> lasts;
        lasts.reserve(table.size());
        for (const auto& entry : table) {
            lasts.push_back(lastOf(entry.second));
        }
        // Finds the middle time without a full sort. With 40,000 keys left, up to 20,000 are older
        // than it and go; those equal to it stay.
        std::nth_element(lasts.begin(), lasts.begin() + std::ssize(lasts) / 2, lasts.end());
        const Time middle = lasts[lasts.size() / 2];
        std::erase_if(table, [&](const auto& entry) { return lastOf(entry.second) < middle; });
    }
}

} // namespace

// `Settings` must be declared before the other members, since they are initialised in declaration
// order and read it.
Safeguards::Safeguards(const Limits& limits)
    : Settings(limits), Logins(Settings), ResetMails(Settings.ResetMailsPerHour, std::chrono::hours(1)),
      ResetMailsFromAddress(Settings.ResetMailsPerAddressPerHour, std::chrono::hours(1)),
      NewAccounts(Settings.AccountsPerAddressPerHour, std::chrono::hours(1)),
      NewPasswords(Settings.NewPasswordsPerAddressPerHour, std::chrono::hours(1)),
      PasswordLogins(Settings.PasswordLoginsPerAddressPerHour, std::chrono::hours(1)),
      Verifications(Settings.VerificationsPerAccountPerHour, std::chrono::hours(1)),
      AllVerifications(Settings.VerificationsPerMinute, std::chrono::minutes(1)) {}

std::chrono::seconds LoginThrottle::Admit(const std::string& account, const std::string& address, Time now) {
    const std::lock_guard lock(mutex);
    Forget(accounts, account, now);
    Forget(addresses, address, now);
    // Guesses from elsewhere must not lock out the owner, who has not failed.
    const bool hasAddressFailed = addresses.contains(address);
    // Worked out before this try is counted, or the address would always seem to have failed. The
    // longer of the two waits holds.
    const std::chrono::seconds wait = std::max(
        hasAddressFailed ? Wait(accounts, account, limits.FreeFailuresPerAccount, now) : std::chrono::seconds(),
        Wait(addresses, address, limits.FreeFailuresPerAddress, now));
    // A refused try is not counted, so asking again early does not lengthen the wait.
    if (wait == std::chrono::seconds::zero()) {
        Count(accounts, account, now);
        Count(addresses, address, now);
    }
    return wait;
}

// The account starts afresh, but the address gets back only this try: its failures on other
// accounts still count.
void LoginThrottle::Succeeded(const std::string& account, const std::string& address) {
    const std::lock_guard lock(mutex);
    accounts.erase(account);
    Uncount(addresses, address);
}

void LoginThrottle::Withdrawn(const std::string& account, const std::string& address) {
    const std::lock_guard lock(mutex);
    Uncount(accounts, account);
    Uncount(addresses, address);
}

void LoginThrottle::Forget(Table& table, const std::string& key, Time now) {
    if (const auto found = table.find(key); found != table.end() && now - found->second.Last >= limits.FailureMemory) {
        table.erase(found);
    }
}

// The wait runs from the last counted try. With 5 free failures, a count of 5 gives 1 second and 8
// gives 8; 15 would give 1024, which a longest wait of 15 minutes cuts to 900.
std::chrono::seconds LoginThrottle::Wait(const Table& table, const std::string& key, int freeCount, Time now) const {
    const auto found = table.find(key);
    if (found == table.end()) {
        return {};
    }
    const Failures& failures = found->second;
    if (failures.Count < freeCount) {
        return {};
    }
    // Past 2^20 seconds any sane longest wait has been reached, and the shift stays defined.
    const int doublings = std::min(failures.Count - freeCount, 20);
    const auto wait =
        std::min<std::chrono::seconds>(std::chrono::seconds(std::int64_t{1} << doublings), limits.LongestLoginWait);
    return std::max(failures.Last + wait - now, std::chrono::seconds::zero());
}

void LoginThrottle::Count(Table& table, const std::string& key, Time now) {
    Prune(table, now, limits.FailureMemory, [](const Failures& failures) { return failures.Last; });
    // Looked up only after the pruning, which may erase this very entry.
    Failures& failures = table[key];
    ++failures.Count;
    failures.Last = now;
}

// The entry may be gone already, which is fine. `Last` keeps the time of the try taken back.
void LoginThrottle::Uncount(Table& table, const std::string& key) {
    if (const auto found = table.find(key); found != table.end() && --found->second.Count <= 0) {
        table.erase(found);
    }
}

std::chrono::seconds Quota::Take(const std::string& key, Time now) {
    const std::lock_guard lock(mutex);
    Prune(events, now, window, [](const std::deque<Time>& times) { return times.empty() ? Time() : times.back(); });
    std::deque<Time>& times = events[key];
    while (!times.empty() && now - times.front() >= window) {
        times.pop_front();
    }
    // With 3 an hour, taken at minutes 0, 10 and 20, a fourth at minute 30 is told to wait 30
    // minutes. The list is empty here only when the quota is zero or less.
    if (std::ssize(times) >= count) {
        return times.empty() ? window : times.front() + window - now;
    }
    times.push_back(now);
    return {};
}

// `taken` must be the very time given to `Take`. One matching event goes; if it has expired or
// been pruned, nothing happens.
void Quota::GiveBack(const std::string& key, Time taken) {
    const std::lock_guard lock(mutex);
    if (const auto found = events.find(key); found != events.end()) {
        std::deque<Time>& times = found->second;
        if (const auto event = std::find(times.rbegin(), times.rend(), taken); event != times.rend()) {
            // `base()` points one past the element of a reverse iterator, hence the step on first.
            times.erase(std::next(event).base());
        }
    }
}

} // namespace vellora::server
