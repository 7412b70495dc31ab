// Loads a vellora-server of its own on loopback, once alone and once beside an attacker, and prints what it measured.

#include "base/StandardOptions.h"
#include "serverload/Load.h"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <thread>

namespace {

using namespace vellora;
using namespace std::chrono_literals;

constexpr const char* Usage = R"(Usage: vellora-server-load [--seconds N] [--clients N] [--server PROGRAM]

Starts PROGRAM (the vellora-server beside this program unless given) on a port of 127.0.0.1 with a data folder of its
own, and runs N clients (50) of quick requests for N seconds (30): once alone, and once beside an attacker that floods
headers from 2 connections, holds 64 idle sockets and guesses a password from 8 threads. Everything ends by itself.

  --help, --version  show this, or the version, and exit
)";

struct Options {
    std::filesystem::path Server;
    int Clients = 50;
    int Seconds = 30;
};

/// The server, and its data folder, for as long as it lives.
class ServerProcess {
public:
    explicit ServerProcess(const std::filesystem::path& program)
        : data(std::filesystem::temp_directory_path() / fmt::format("vellora-server-load-{}", getpid())) {
        int output[2];
        if (pipe(output) != 0) {
            throw std::runtime_error("No pipe");
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        const std::string name = program.string();
        const std::string folder = data.string();
        const char* arguments[] = {name.c_str(),         "--port", "0", "--data", folder.c_str(),
                                   "--exit-with-parent", nullptr};
        const int failed =
            posix_spawn(&process, name.c_str(), &actions, nullptr, const_cast<char**>(arguments), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(output[1]);
        for (char c = 0; failed == 0 && read(output[0], &c, 1) == 1 && c != '\n';) {
            url += c;
        }
        close(output[0]);
        if (failed != 0 || url.rfind(':') == std::string::npos) {
            throw std::runtime_error("The server did not start");
        }
    }

    ~ServerProcess() {
        kill(process, SIGTERM);
        waitpid(process, nullptr, 0);
        std::error_code ignored;
        std::filesystem::remove_all(data, ignored);
    }

    int Port() const { return std::stoi(url.substr(url.rfind(':') + 1)); }
    int Id() const { return process; }

private:
    std::filesystem::path data;
    pid_t process = 0;
    std::string url;
};

std::optional<Options> ParseOptions(int count, char** arguments) {
    Options options{.Server = std::filesystem::canonical("/proc/self/exe").parent_path() / "vellora-server"};
    for (int index = 1; index + 1 < count; index += 2) {
        const std::string_view name = arguments[index];
        if (name == "--seconds") {
            options.Seconds = std::max(1, std::atoi(arguments[index + 1]));
        } else if (name == "--clients") {
            options.Clients = std::max(1, std::atoi(arguments[index + 1]));
        } else if (name == "--server") {
            options.Server = arguments[index + 1];
        } else {
            return std::nullopt;
        }
    }
    return count % 2 == 1 ? std::optional(options) : std::nullopt;
}

double Milliseconds(std::int64_t microseconds) {
    return static_cast<double>(microseconds) / 1000;
}

double Mebibytes(std::int64_t bytes) {
    return static_cast<double>(bytes) / (1 << 20);
}

void Print(const load::Figures& alone, const load::Figures& attacked, std::int64_t idleMemory) {
    const auto row = [](const char* name, auto first, auto second) {
        fmt::print("{:<28}{:>14}{:>16}\n", name, first, second);
    };
    row("", "alone", "under attack");
    row("quick requests", alone.Latencies.size(), attacked.Latencies.size());
    row("failed", alone.Failures, attacked.Failures);
    row("p50 ms", fmt::format("{:.2f}", Milliseconds(alone.Percentile(0.5))),
        fmt::format("{:.2f}", Milliseconds(attacked.Percentile(0.5))));
    row("p99 ms", fmt::format("{:.2f}", Milliseconds(alone.Percentile(0.99))),
        fmt::format("{:.2f}", Milliseconds(attacked.Percentile(0.99))));
    row("max ms", fmt::format("{:.2f}", Milliseconds(alone.Percentile(1))),
        fmt::format("{:.2f}", Milliseconds(attacked.Percentile(1))));
    row("peak server memory MiB", fmt::format("{:.1f}", Mebibytes(alone.PeakMemory)),
        fmt::format("{:.1f}", Mebibytes(attacked.PeakMemory)));
    fmt::print(
        "\nidle server memory {:.1f} MiB; p99 under attack / alone {:.2f}; peak under attack - idle {:.1f} MiB\n",
        Mebibytes(idleMemory),
        static_cast<double>(attacked.Percentile(0.99)) /
            static_cast<double>(std::max<std::int64_t>(alone.Percentile(0.99), 1)),
        Mebibytes(attacked.PeakMemory - idleMemory));
    fmt::print("attacker: {} floods answered 431 ({:.0f} MiB of headers sent), {} idle sockets opened again, "
               "{} guesses checked, {} told to wait\n",
               attacked.FloodsRefused, Mebibytes(attacked.FloodBytes), attacked.IdleReopened, attacked.GuessesChecked,
               attacked.GuessesThrottled);
}

} // namespace

int main(int count, char** arguments) {
    if (const auto answered = AnswerStandardOption(count, arguments, "vellora-server-load", Usage)) {
        return *answered;
    }
    const std::optional<Options> options = ParseOptions(count, arguments);
    if (!options) {
        std::fputs(Usage, stderr);
        return 2;
    }
    try {
        const ServerProcess server(options->Server);
        const std::string victim = "victim@example.org";
        load::OpenAccount(server.Port(), "load-victim-device-0001", victim);
        std::this_thread::sleep_for(1s);
        const std::int64_t idleMemory = load::ResidentMemory(server.Id());

        const load::LoadOptions load{server.Port(), options->Clients, std::chrono::seconds(options->Seconds),
                                     server.Id()};
        const load::Figures alone = load::Run(load, nullptr);
        const load::AttackOptions attack{.Victim = victim};
        const load::Figures attacked = load::Run(load, &attack);
        Print(alone, attacked, idleMemory);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "vellora-server-load: {}\n", error.what());
        return 1;
    }
}
