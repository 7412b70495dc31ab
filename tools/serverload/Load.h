#pragma once

#include "serverload/Wire.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace vellora::load {

/// The time that a measurement lasts.
class Window {
public:
    explicit Window(std::chrono::steady_clock::duration length) : end(std::chrono::steady_clock::now() + length) {}

    bool IsOpen() const { return std::chrono::steady_clock::now() < end; }
    /// Sleeps for `time`, or until the window closes.
    void Sleep(std::chrono::milliseconds time) const;

private:
    std::chrono::steady_clock::time_point end;
};

/// Counts of what an attacker met, by name, such as "answered 503". Any thread may add to it.
class Tally {
public:
    void Add(const std::string& name, std::int64_t count = 1);
    /// "answered 200: 4, broken: 1".
    std::string Text() const;

private:
    mutable std::mutex mutex;
    std::map<std::string, std::int64_t> counts;
};

/// How the tally names an answer: "answered 503", "unanswered", "not connected (why)", or "no port of the load
/// tool's", which is this side's fault and not the server's.
std::string Outcome(const Answer& answer);

/// One attack on the server, made ready before the quick requests are measured alone, and let loose beside them.
class Attacker {
public:
    virtual ~Attacker() = default;
    /// Attacks until the window closes. Threads that it starts end before it returns.
    virtual void Attack(const Window& window) = 0;
    /// What the attack met, in words.
    virtual std::string Report() const = 0;
};

/// An attacker of `count` threads, each of which runs `attack(thread, window, tally)`.
class ThreadedAttacker : public Attacker {
public:
    using Body = std::function<void(int thread, const Window& window, Tally& tally)>;
    ThreadedAttacker(int count, Body attack) : count(count), attack(std::move(attack)) {}

    void Attack(const Window& window) override;
    std::string Report() const override { return tally.Text(); }

protected:
    Tally tally;

private:
    int count;
    Body attack;
};

/// Runs `body(index)` on `count` threads at once, and waits for them all.
void OnThreads(int count, const std::function<void(int index)>& body);

struct LoadOptions {
    Target Server;
    /// The threads of quick requests, each with an account of its own.
    int Clients = 4;
    std::chrono::milliseconds Duration{10'000};
    /// The process whose memory is watched.
    int ServerProcess = 0;
};

/// What the quick requests measured. Times in microseconds, memory in bytes.
struct Figures {
    std::vector<std::int64_t> Latencies;
    /// The requests that the server failed.
    int Failures = 0;
    /// The requests that were never sent for want of a port of this side.
    int ToolFailures = 0;
    /// Both kinds, by what came back, with `Outcome`'s names.
    std::map<std::string, int> FailuresBy;
    /// The connections that the clients opened: one each, unless the server closed them.
    int Connections = 0;
    std::int64_t PeakMemory = 0;
    /// The processors that the rest of the machine kept busy on average over the window, the load tool and the server
    /// left out: what the quick requests' times owe to the machine rather than to the attacker.
    double OthersBusy = 0;

    std::int64_t Percentile(double fraction) const;
    /// The figures of windows of the same length taken one after another, as of one window.
    static Figures Pooled(const std::vector<Figures>& windows);
};

/// The text of a request of the quick client `client`, at its turn `turn`; `ticket` is its account's.
using Request = std::function<std::string(const std::string& ticket, int client, int turn)>;

/// `GetUserInventory`, which neither waits for anything nor changes anything.
std::string QuickRequest(const std::string& ticket, int client, int turn);
/// `GetUserData` of one key, which the server's request workers answer, where `GetUserInventory` needs none.
std::string WorkedRequest(const std::string& ticket, int client, int turn);
/// A claim of one shard, under an id of its own: a booking.
std::string Booking(const std::string& ticket, int client, int turn);

/// Each client sends `request` after request, one at a time on a connection that it keeps, for the duration; beside
/// `attacker` when it is given.
/// `tickets` holds one ticket for each client.
Figures Measure(const LoadOptions& options, const std::vector<std::string>& tickets, const Request& request,
                Attacker* attacker = nullptr);

/// The server's resident memory now, from /proc.
std::int64_t ResidentMemory(int process);

/// The user and system time, in clock ticks, of all of a process's threads, those that have ended too, from the text of
/// its /proc stat file; 0 for a text that is not one.
std::int64_t ProcessTicks(std::string_view stat);

/// The processor time, in clock ticks, that the machine has spent busy since it started (from /proc/stat) and that
/// this process and `process` have spent (from their /proc stat files).
struct ProcessorTime {
    std::int64_t Machine = 0;
    std::int64_t Ours = 0;

    static ProcessorTime Now(int process);
};

/// The processors that the machine's other processes kept busy between `start` and `end`, `seconds` apart.
double OthersBusy(const ProcessorTime& start, const ProcessorTime& end, double seconds);

/// The text of a request to an operation of the hosted service; with a ticket, as its account.
std::string Operation(const std::string& name, const std::string& body, const std::string& ticket = {});

/// An account that a device login opens.
struct Account {
    std::string Ticket;
    std::string PlayerId;
};

/// Opens an account with a device login on `connection`; with an address, it also gets the password `Password`. Its
/// ticket is empty when the server refused.
Account OpenAccount(Connection& connection, const std::string& deviceId, const std::string& email = {});
/// The same on a connection of its own, from `from` (see `Socket`).
Account OpenAccount(const Target& server, const std::string& deviceId, const std::string& email = {},
                    std::uint32_t from = 0);

constexpr const char* Password = "powder day";
constexpr auto Patience = std::chrono::seconds(30);

} // namespace vellora::load
