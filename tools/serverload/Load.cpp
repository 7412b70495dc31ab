#include "serverload/Load.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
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

std::string QuickRequest(const std::string& ticket, int /*client*/, int /*turn*/) {
    return Operation("GetUserInventory", "{}", ticket);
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
    OnThreads(options.Clients, [&](int client) {
        RunClient(options, window, tickets.at(static_cast<std::size_t>(client)), client, request, gathered);
    });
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
