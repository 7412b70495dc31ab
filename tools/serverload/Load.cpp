#include "serverload/Load.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <thread>

namespace vellora::load {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr const char* Hosted = "/hosted/VELLORA/";

/// The results of the clients, gathered as they end.
struct Gathered {
    std::mutex Mutex;
    Figures Result;
};

void RunClient(const LoadOptions& options, const Window& window, const std::string& ticket, int client,
               const Request& request, Gathered& gathered) {
    std::vector<std::int64_t> latencies;
    std::map<std::string, int> failures;
    int serverFailures = 0;
    int toolFailures = 0;
    Connection connection(options.Server, Patience);
    for (int turn = 0; window.IsOpen(); ++turn) {
        const Clock::time_point start = Clock::now();
        const Answer answer = connection.Exchange(request(ticket, client, turn));
        if (answer.LacksPort) {
            // Never sent, so it measured nothing of the server.
            ++toolFailures;
            ++failures[Outcome(answer)];
            window.Sleep(10ms);
            continue;
        }
        latencies.push_back(std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count());
        if (answer.Status / 100 != 2) {
            ++serverFailures;
            ++failures[Outcome(answer)];
        }
    }
    const std::lock_guard lock(gathered.Mutex);
    gathered.Result.Latencies.insert(gathered.Result.Latencies.end(), latencies.begin(), latencies.end());
    for (const auto& [outcome, count] : failures) {
        gathered.Result.FailuresBy[outcome] += count;
    }
    gathered.Result.ToolFailures += toolFailures;
    gathered.Result.Failures += serverFailures;
    gathered.Result.Connections += connection.Opened();
}

/// The user and system time of a process, from the stat file at `stat`.
std::int64_t ProcessTime(const std::string& stat) {
    std::ifstream file(stat);
    std::string line;
    std::getline(file, line);
    return ProcessTicks(line);
}

std::int64_t WatchMemory(const Window& window, int process) {
    std::int64_t peak = 0;
    while (window.IsOpen()) {
        peak = std::max(peak, ResidentMemory(process));
        std::this_thread::sleep_for(20ms);
    }
    return peak;
}

} // namespace

void Window::Sleep(std::chrono::milliseconds time) const {
    for (auto slept = 0ms; slept < time && IsOpen(); slept += 50ms) {
        std::this_thread::sleep_for(std::min(50ms, time - slept));
    }
}

void Tally::Add(const std::string& name, std::int64_t count) {
    const std::lock_guard lock(mutex);
    counts[name] += count;
}

std::string Tally::Text() const {
    const std::lock_guard lock(mutex);
    std::string text;
    for (const auto& [name, count] : counts) {
        text += fmt::format("{}{}: {}", text.empty() ? "" : ", ", name, count);
    }
    return text.empty() ? "nothing" : text;
}

std::string Outcome(const Answer& answer) {
    if (answer.LacksPort) {
        return "no port of the load tool's";
    }
    if (!answer.NotConnected.empty()) {
        return "not connected (" + answer.NotConnected + ")";
    }
    return answer.Status == 0 ? "unanswered" : fmt::format("answered {}", answer.Status);
}

void ThreadedAttacker::Attack(const Window& window) {
    OnThreads(count, [&](int thread) { attack(thread, window, tally); });
}

void OnThreads(int count, const std::function<void(int index)>& body) {
    std::vector<std::jthread> threads;
    threads.reserve(static_cast<std::size_t>(count));
    for (int index = 0; index < count; ++index) {
        threads.emplace_back([&body, index] { body(index); });
    }
}

std::int64_t Figures::Percentile(double fraction) const {
    if (Latencies.empty()) {
        return 0;
    }
    std::vector<std::int64_t> sorted = Latencies;
    std::sort(sorted.begin(), sorted.end());
    return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(fraction * static_cast<double>(sorted.size())))];
}

Figures Figures::Pooled(const std::vector<Figures>& windows) {
    Figures pooled;
    for (const Figures& window : windows) {
        pooled.Latencies.insert(pooled.Latencies.end(), window.Latencies.begin(), window.Latencies.end());
        pooled.Failures += window.Failures;
        pooled.ToolFailures += window.ToolFailures;
        for (const auto& [outcome, count] : window.FailuresBy) {
            pooled.FailuresBy[outcome] += count;
        }
        pooled.Connections += window.Connections;
        pooled.PeakMemory = std::max(pooled.PeakMemory, window.PeakMemory);
        pooled.OthersBusy += window.OthersBusy / static_cast<double>(windows.size());
    }
    return pooled;
}

std::string QuickRequest(const std::string& ticket, int /*client*/, int /*turn*/) {
    return Operation("GetUserInventory", "{}", ticket);
}

std::string WorkedRequest(const std::string& ticket, int /*client*/, int /*turn*/) {
    return Operation("GetUserData", R"({"Keys":["diary"]})", ticket);
}

std::string Booking(const std::string& ticket, int client, int turn) {
    return Post("/user/inventory/claim", fmt::format(R"({{"id":"claim-{}-{}","shards":1}})", client, turn),
                {{"X-Authorization", ticket}});
}

Figures Measure(const LoadOptions& options, const std::vector<std::string>& tickets, const Request& request,
                Attacker* attacker) {
    const Window window(options.Duration);
    Gathered gathered;
    std::jthread attack;
    if (attacker) {
        attack = std::jthread([&] { attacker->Attack(window); });
    }
    std::jthread memory([&] { gathered.Result.PeakMemory = WatchMemory(window, options.ServerProcess); });
    const ProcessorTime start = ProcessorTime::Now(options.ServerProcess);
    const Clock::time_point started = Clock::now();
    OnThreads(options.Clients, [&](int client) {
        RunClient(options, window, tickets.at(static_cast<std::size_t>(client)), client, request, gathered);
    });
    gathered.Result.OthersBusy = OthersBusy(start, ProcessorTime::Now(options.ServerProcess),
                                            std::chrono::duration<double>(Clock::now() - started).count());
    memory.join();
    attack = {};
    return std::move(gathered.Result);
}

std::int64_t ResidentMemory(int process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) {
            return std::stoll(line.substr(6)) * 1024;
        }
    }
    return 0;
}

std::int64_t ProcessTicks(std::string_view stat) {
    // The fields after the name, which is in parentheses and may hold spaces: the 12th and 13th are the times.
    const std::size_t name = stat.rfind(')');
    std::istringstream fields(std::string(stat.substr(name == std::string_view::npos ? stat.size() : name + 1)));
    std::string field;
    for (int index = 0; index < 11 && fields >> field; ++index) {
    }
    std::int64_t user = 0;
    std::int64_t system = 0;
    fields >> user >> system;
    return user + system;
}

ProcessorTime ProcessorTime::Now(int process) {
    std::ifstream stat("/proc/stat");
    std::string name;
    stat >> name;
    // user, nice, system, idle, iowait, irq, softirq, steal: all but idle and iowait are busy.
    std::int64_t ticks[8] = {};
    for (std::int64_t& tick : ticks) {
        stat >> tick;
    }
    return {.Machine = ticks[0] + ticks[1] + ticks[2] + ticks[5] + ticks[6] + ticks[7],
            .Ours = ProcessTime("/proc/self/stat") +
                    (process > 0 ? ProcessTime(fmt::format("/proc/{}/stat", process)) : 0)};
}

double OthersBusy(const ProcessorTime& start, const ProcessorTime& end, double seconds) {
    const auto others = (end.Machine - start.Machine) - (end.Ours - start.Ours);
    return std::max(0.0, static_cast<double>(others) / static_cast<double>(sysconf(_SC_CLK_TCK)) / seconds);
}

std::string Operation(const std::string& name, const std::string& body, const std::string& ticket) {
    return Post(Hosted + name, body,
                ticket.empty() ? std::map<std::string, std::string>{}
                               : std::map<std::string, std::string>{{"X-Authorization", ticket}});
}

Account OpenAccount(Connection& connection, const std::string& deviceId, const std::string& email) {
    const std::string login = fmt::format(R"({{"AndroidDeviceId":"{}","CreateAccount":true}})", deviceId);
    const Answer answer = connection.Exchange(Operation("LoginWithAndroidDeviceID", login));
    Account account{TextField(answer.Body, "SessionTicket"), TextField(answer.Body, "PlayFabId")};
    if (!email.empty() && !account.Ticket.empty()) {
        const std::string body =
            fmt::format(R"({{"Username":"{}","Email":"{}","Password":"{}"}})", account.PlayerId, email, Password);
        connection.Exchange(Operation("AddUsernamePassword", body, account.Ticket));
    }
    return account;
}

Account OpenAccount(const Target& server, const std::string& deviceId, const std::string& email, std::uint32_t from) {
    Connection connection(server, Patience, from);
    return OpenAccount(connection, deviceId, email);
}

} // namespace vellora::load
