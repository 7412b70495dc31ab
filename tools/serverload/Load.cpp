#include "serverload/Load.h"

#include "serverload/Wire.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <memory>
#include <mutex>
#include <thread>

namespace vellora::load {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr const char* Hosted = "/hosted/VELLORA/";
constexpr auto Patience = 30s;
constexpr std::size_t FloodLineSize = 8 * 1024;
constexpr std::int64_t LongestFlood = 200 << 20;
constexpr auto IdleByteInterval = 3s;

std::string Operation(const std::string& name, const std::string& body, const std::string& ticket = {}) {
    return Post(Hosted + name, body,
                ticket.empty() ? std::map<std::string, std::string>{}
                               : std::map<std::string, std::string>{{"X-Authorization", ticket}});
}

/// The requests of one player, in turn. None of them is slow by nature.
std::string QuickRequest(int turn, const std::string& ticket, int client) {
    switch (turn % 6) {
        case 0: return Get("/hello");
        case 1: return Operation("GetUserInventory", "{}", ticket);
        case 2: return Operation("GetUserData", R"({"Keys":["diary"]})", ticket);
        case 3: return Operation("UpdateUserData", fmt::format(R"({{"Data":{{"diary":"{}"}}}})", turn), ticket);
        case 4: return Get("/hello/config");
        default:
            return Post("/user/inventory/claim", fmt::format(R"({{"id":"claim-{}-{}","shards":1}})", client, turn),
                        {{"X-Authorization", ticket}});
    }
}

struct Shared {
    Clock::time_point End;
    std::mutex Mutex;
    Figures Result;

    bool IsRunning() const { return Clock::now() < End; }
};

void RunClient(Shared& shared, int port, int client) {
    const std::string ticket = OpenAccount(port, fmt::format("load-client-device-{:06}", client));
    std::vector<std::int64_t> latencies;
    int failures = 0;
    for (int turn = 0; shared.IsRunning(); ++turn) {
        const Clock::time_point start = Clock::now();
        const Answer answer = Exchange(port, QuickRequest(turn, ticket, client), Patience);
        latencies.push_back(std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count());
        failures += answer.Status / 100 == 2 ? 0 : 1;
    }
    const std::lock_guard lock(shared.Mutex);
    shared.Result.Latencies.insert(shared.Result.Latencies.end(), latencies.begin(), latencies.end());
    shared.Result.Failures += failures;
}

void Flood(Shared& shared, int port) {
    const std::string line = "X-Flood: " + std::string(FloodLineSize, 'a') + "\r\n";
    while (shared.IsRunning()) {
        Socket socket(port, 2s);
        std::int64_t sent = 0;
        bool isTaken = socket.Send("GET /hello HTTP/1.1\r\nHost: 127.0.0.1\r\n");
        while (isTaken && sent < LongestFlood && !socket.HasEnded() && shared.IsRunning()) {
            isTaken = socket.Send(line);
            sent += isTaken ? std::ssize(line) : 0;
        }
        const int status = socket.Receive().Status;
        const std::lock_guard lock(shared.Mutex);
        shared.Result.FloodBytes += sent;
        shared.Result.FloodsRefused += status == 431 ? 1 : 0;
    }
}

void HoldIdle(Shared& shared, int port, int count) {
    std::vector<std::unique_ptr<Socket>> sockets;
    int reopened = -count;
    while (shared.IsRunning()) {
        for (auto& socket : sockets) {
            if (socket->HasEnded() || !socket->Send("a")) {
                socket.reset();
            }
        }
        std::erase(sockets, nullptr);
        while (std::ssize(sockets) < count) {
            sockets.push_back(std::make_unique<Socket>(port, 1s));
            sockets.back()->Send("GET /hello HTTP/1.1\r\nX-Idle: ");
            ++reopened;
        }
        for (auto waited = 0ms; waited < IdleByteInterval && shared.IsRunning(); waited += 100ms) {
            std::this_thread::sleep_for(100ms);
        }
    }
    const std::lock_guard lock(shared.Mutex);
    shared.Result.IdleReopened += reopened;
}

void Guess(Shared& shared, int port, const std::string& victim, int guesser) {
    int checked = 0;
    int throttled = 0;
    for (int guess = 0; shared.IsRunning(); ++guess) {
        const std::string body = fmt::format(R"({{"Email":"{}","Password":"guess {} {}"}})", victim, guesser, guess);
        const int status = Exchange(port, Operation("LoginWithEmailAddress", body), Patience).Status;
        checked += status == 400 ? 1 : 0;
        throttled += status == 429 ? 1 : 0;
    }
    const std::lock_guard lock(shared.Mutex);
    shared.Result.GuessesChecked += checked;
    shared.Result.GuessesThrottled += throttled;
}

void WatchMemory(Shared& shared, int process) {
    std::int64_t peak = 0;
    while (shared.IsRunning()) {
        peak = std::max(peak, ResidentMemory(process));
        std::this_thread::sleep_for(20ms);
    }
    const std::lock_guard lock(shared.Mutex);
    shared.Result.PeakMemory = peak;
}

} // namespace

std::int64_t Figures::Percentile(double fraction) const {
    if (Latencies.empty()) {
        return 0;
    }
    std::vector<std::int64_t> sorted = Latencies;
    std::sort(sorted.begin(), sorted.end());
    return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(fraction * static_cast<double>(sorted.size())))];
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

std::string OpenAccount(int port, const std::string& deviceId, const std::string& email) {
    const std::string login = fmt::format(R"({{"AndroidDeviceId":"{}","CreateAccount":true}})", deviceId);
    const Answer answer = Exchange(port, Operation("LoginWithAndroidDeviceID", login), Patience);
    std::string ticket = TextField(answer.Body, "SessionTicket");
    if (!email.empty()) {
        const std::string body = fmt::format(R"({{"Username":"{}","Email":"{}","Password":"powder day"}})",
                                             TextField(answer.Body, "PlayFabId"), email);
        Exchange(port, Operation("AddUsernamePassword", body, ticket), Patience);
    }
    return ticket;
}

Figures Run(const LoadOptions& options, const AttackOptions* attack) {
    Shared shared{.End = Clock::now() + options.Duration};
    std::vector<std::jthread> threads;
    threads.emplace_back([&] { WatchMemory(shared, options.ServerProcess); });
    if (attack) {
        for (int flooder = 0; flooder < attack->Flooders; ++flooder) {
            threads.emplace_back([&] { Flood(shared, options.Port); });
        }
        threads.emplace_back([&] { HoldIdle(shared, options.Port, attack->IdleSockets); });
        for (int guesser = 0; guesser < attack->Guessers; ++guesser) {
            threads.emplace_back([&, guesser] { Guess(shared, options.Port, attack->Victim, guesser); });
        }
    }
    for (int client = 0; client < options.Clients; ++client) {
        threads.emplace_back([&, client] { RunClient(shared, options.Port, client); });
    }
    threads.clear();
    return std::move(shared.Result);
}

} // namespace vellora::load
