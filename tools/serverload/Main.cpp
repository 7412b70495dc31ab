// Loads a vellora-server of its own on loopback, once alone and once beside an attacker, and prints what it measured.

#include "base/StandardOptions.h"
#include "engine/platform/Folders.h"
#include "serverload/Attackers.h"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <thread>

namespace {

using namespace vellora;
using namespace std::chrono_literals;

/// Between a window beside the attacker and the next alone.
constexpr auto SettleTime = 1s;

constexpr const char* Usage =
    R"(Usage: vellora-server-load [--mode NAME[,NAME]...] [--quick KIND] [--bookings] [--seconds N] [--turns N]
                           [--clients N] [--server PROGRAM]

Starts PROGRAM (the vellora-server beside this program unless given) on a port of 127.0.0.1 with a data folder of its
own, for each mode in turn, and runs N clients (4) of quick requests (see --quick) for N seconds (10): once alone,
and once beside the mode's attacker, which comes from other addresses of 127.0.0.0/8. It gives the quick requests'
times and failures, the attacker's, and the server's memory: idle, at its peak in either window, and the peak less
idle. Everything ends by itself.

  --mode NAME    the attackers, of these (all unless given):
{}  --quick KIND   the quick requests: inventory (GetUserInventory, which only reads, and is answered by the
                 thread that read it) unless given, or data (GetUserData, which a request worker answers)
  --turns N      takes the seconds alone and beside the attacker in N windows each (1), in turns, each window
                 alone but the first a second after the one beside: on a busy machine, each side then meets the
                 scheduler's good and bad spells alike
  --bookings     measures claims instead, each of which the server commits: on a server whose commits wait for the
                 disk, and on one whose commits don't
  --help, --version  show this, or the version, and exit
)";

struct Options {
    std::filesystem::path Server;
    std::vector<const load::Mode*> Modes;
    bool MeasuresBookings = false;
    load::Request Quick = load::QuickRequest;
    const char* QuickName = "GetUserInventory";
    int Clients = 4;
    int Seconds = 10;
    /// The windows alone and beside the attacker, which the seconds are shared out to.
    int Turns = 1;
};

std::string UsageText() {
    std::string modes;
    for (const load::Mode& mode : load::Modes()) {
        modes += fmt::format("                   {:<9}{}\n", mode.Name, mode.Does);
    }
    return fmt::format(Usage, modes);
}

/// The server, and its data folder, for as long as it lives.
class ServerProcess {
public:
    ServerProcess(const std::filesystem::path& program, std::vector<std::string> options) {
        static int count = 0;
        data = std::filesystem::temp_directory_path() / fmt::format("vellora-server-load-{}-{}", getpid(), ++count);
        std::filesystem::create_directories(data);
        int output[2];
        if (pipe(output) != 0) {
            throw std::runtime_error("No pipe");
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        options.insert(options.begin(),
                       {program.string(), "--port", "0", "--data", (data / "server").string(), "--exit-with-parent"});
        std::vector<char*> arguments;
        arguments.reserve(options.size() + 1);
        for (std::string& option : options) {
            arguments.push_back(option.data());
        }
        arguments.push_back(nullptr);
        const int failed = posix_spawn(&process, arguments[0], &actions, nullptr, arguments.data(), environ);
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
    /// A folder of its own, which goes with the server.
    const std::filesystem::path& Folder() const { return data; }

private:
    std::filesystem::path data;
    pid_t process = 0;
    std::string url;
};

bool AddModes(Options& options, std::string_view names) {
    for (std::size_t start = 0; start <= names.size();) {
        const std::size_t end = std::min(names.find(',', start), names.size());
        const load::Mode* mode = load::FindMode(names.substr(start, end - start));
        if (!mode) {
            return false;
        }
        options.Modes.push_back(mode);
        start = end + 1;
    }
    return true;
}

std::optional<Options> ParseOptions(int count, char** arguments) {
    Options options{.Server = std::filesystem::canonical("/proc/self/exe").parent_path() / "vellora-server"};
    for (int index = 1; index < count; ++index) {
        const std::string_view name = arguments[index];
        const char* value = index + 1 < count ? arguments[index + 1] : nullptr;
        if (name == "--bookings") {
            options.MeasuresBookings = true;
            continue;
        }
        if (!value) {
            return std::nullopt;
        }
        ++index;
        if (name == "--seconds") {
            options.Seconds = std::max(1, std::atoi(value));
        } else if (name == "--turns") {
            options.Turns = std::max(1, std::atoi(value));
        } else if (name == "--clients") {
            options.Clients = std::max(1, std::atoi(value));
        } else if (name == "--server") {
            options.Server = value;
        } else if (name == "--quick" && std::string_view(value) == "inventory") {
            options.Quick = load::QuickRequest;
            options.QuickName = "GetUserInventory";
        } else if (name == "--quick" && std::string_view(value) == "data") {
            options.Quick = load::WorkedRequest;
            options.QuickName = "GetUserData";
        } else if (name != "--mode" || !AddModes(options, value)) {
            return std::nullopt;
        }
    }
    // Windows of a second at least, each of which opens its clients' connections afresh.
    options.Turns = std::min(options.Turns, options.Seconds);
    if (options.Modes.empty() && !options.MeasuresBookings) {
        for (const load::Mode& mode : load::Modes()) {
            options.Modes.push_back(&mode);
        }
    }
    return options;
}

/// Hundreds of sockets on each side: the server inherits the limit.
void AllowManyFiles() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

double Milliseconds(std::int64_t microseconds) {
    return static_cast<double>(microseconds) / 1000;
}

double Mebibytes(std::int64_t bytes) {
    return static_cast<double>(bytes) / (1 << 20);
}

struct Row {
    std::string Mode;
    load::Figures Alone;
    load::Figures Beside;
    std::int64_t IdleMemory = 0;
    std::string Attacker;
    /// The machine's, over the last minute, as the measurement beside the attacker ended.
    double LoadAverage = 0;

    /// The rest of the machine kept more than two processors more or fewer busy beside the attacker than alone, so
    /// that the ratio owes much to the machine.
    bool Drifted() const { return std::abs(Beside.OthersBusy - Alone.OthersBusy) > 2; }

    double Ratio() const {
        return static_cast<double>(Beside.Percentile(0.99)) /
               static_cast<double>(std::max<std::int64_t>(Alone.Percentile(0.99), 1));
    }
};

std::vector<std::string> Tickets(const load::Target& server, int clients) {
    std::vector<std::string> tickets;
    tickets.reserve(static_cast<std::size_t>(clients));
    for (int client = 0; client < clients; ++client) {
        tickets.push_back(load::OpenAccount(server, fmt::format("load-client-device-{:06}", client)).Ticket);
    }
    return tickets;
}

Row Attack(const Options& options, const load::Mode& mode) {
    std::vector<std::string> serverOptions;
    std::optional<load::TlsClient> tls;
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("vellora-server-load-tls-{}", getpid());
    if (mode.NeedsTls) {
        std::filesystem::create_directories(folder);
        load::WriteSelfSignedCertificate(folder / "cert.pem", folder / "key.pem");
        serverOptions = {"--cert", (folder / "cert.pem").string(), "--key", (folder / "key.pem").string()};
        tls.emplace();
    }
    const ServerProcess server(options.Server, serverOptions);
    const load::Target target{server.Port(), tls ? &*tls : nullptr};
    const std::vector<std::string> tickets = Tickets(target, options.Clients);
    const load::Arena arena{target, engine::Folders::ForCurrentUser("vellora").Content(), server.Folder(), server.Id()};
    const std::unique_ptr<load::Attacker> attacker = mode.Make(arena);
    std::this_thread::sleep_for(1s);

    Row row{.Mode = mode.Name, .IdleMemory = load::ResidentMemory(server.Id())};
    const load::LoadOptions load{target, options.Clients,
                                 std::chrono::milliseconds(options.Seconds * 1000 / options.Turns), server.Id()};
    std::vector<load::Figures> alone;
    std::vector<load::Figures> beside;
    for (int turn = 0; turn < options.Turns; ++turn) {
        if (turn > 0) {
            // What the attacker left, such as hashes still queued, is not the next window's alone.
            std::this_thread::sleep_for(SettleTime);
        }
        alone.push_back(load::Measure(load, tickets, options.Quick));
        beside.push_back(load::Measure(load, tickets, options.Quick, attacker.get()));
    }
    row.Alone = load::Figures::Pooled(alone);
    row.Beside = load::Figures::Pooled(beside);
    row.Attacker = attacker->Report();
    std::ifstream("/proc/loadavg") >> row.LoadAverage;
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return row;
}

void PrintRows(const Options& options, const std::vector<Row>& rows) {
    fmt::print("\n{:<9}{:>11}{:>11}{:>12}{:>12}{:>10}{:>10}{:>8}{:>13}{:>10}{:>10}{:>10}{:>7}{:>12}\n", "mode",
               "p50 alone", "p99 alone", "p50 beside", "p99 beside", "ratio", "failures", "own", "connections",
               "idle MiB", "peak MiB", "over MiB", "load", "others");
    for (const Row& row : rows) {
        const std::int64_t peak = std::max(row.Alone.PeakMemory, row.Beside.PeakMemory);
        fmt::print("{:<9}{:>11.2f}{:>11.2f}{:>12.2f}{:>12.2f}{:>10}{:>10}{:>8}{:>13}{:>10.1f}{:>10.1f}{:>10.1f}{:>7.1f}"
                   "{:>12}\n",
                   row.Mode, Milliseconds(row.Alone.Percentile(0.5)), Milliseconds(row.Alone.Percentile(0.99)),
                   Milliseconds(row.Beside.Percentile(0.5)), Milliseconds(row.Beside.Percentile(0.99)),
                   fmt::format("{:.2f}{}", row.Ratio(), row.Drifted() ? '*' : ' '),
                   fmt::format("{}/{}", row.Alone.Failures, row.Beside.Failures),
                   fmt::format("{}/{}", row.Alone.ToolFailures, row.Beside.ToolFailures),
                   fmt::format("{}/{}", row.Alone.Connections, row.Beside.Connections), Mebibytes(row.IdleMemory),
                   Mebibytes(peak), Mebibytes(peak - row.IdleMemory), row.LoadAverage,
                   fmt::format("{:.1f}/{:.1f}", row.Alone.OthersBusy, row.Beside.OthersBusy));
    }
    fmt::print(
        "\nTimes in ms of the quick requests, {}{}; those alone/beside that the server failed, that the load tool "
        "could not send for want of a port of its own, and the connections they took; the peak is the server's, in "
        "either, and over is the peak less idle; the machine's load average as the attack ended; the processors that "
        "the machine's other processes kept busy, alone/beside, which the quick requests' times owe to the machine and "
        "not to the attacker; * where those differ by more than two.\n",
        options.QuickName,
        options.Turns > 1 ? fmt::format(", in {} windows alone and {} beside, in turns", options.Turns, options.Turns)
                          : "");
}

void MeasureBookings(const Options& options) {
    fmt::print("{:<22}{:>10}{:>12}{:>10}{:>10}{:>10}\n", "commits", "claims", "claims/s", "p50 ms", "p99 ms",
               "failures");
    for (const bool isDurable : {true, false}) {
        const ServerProcess server(options.Server, isDurable ? std::vector<std::string>{}
                                                             : std::vector<std::string>{"--unsynced-commits"});
        const load::Target target{server.Port()};
        const load::LoadOptions load{target, options.Clients, std::chrono::seconds(options.Seconds), server.Id()};
        const load::Figures figures = load::Measure(load, Tickets(target, options.Clients), load::Booking);
        fmt::print("{:<22}{:>10}{:>12.0f}{:>10.2f}{:>10.2f}{:>10}\n", isDurable ? "synced (durable)" : "unsynced",
                   figures.Latencies.size(), static_cast<double>(figures.Latencies.size()) / options.Seconds,
                   Milliseconds(figures.Percentile(0.5)), Milliseconds(figures.Percentile(0.99)), figures.Failures);
    }
}

} // namespace

int main(int count, char** arguments) {
    const std::string usage = UsageText();
    if (const auto answered = AnswerStandardOption(count, arguments, "vellora-server-load", usage.c_str())) {
        return *answered;
    }
    const std::optional<Options> options = ParseOptions(count, arguments);
    if (!options) {
        std::fputs(usage.c_str(), stderr);
        return 2;
    }
    try {
        AllowManyFiles();
        if (options->MeasuresBookings) {
            MeasureBookings(*options);
        }
        std::vector<Row> rows;
        for (const load::Mode* mode : options->Modes) {
            rows.push_back(Attack(*options, *mode));
            fmt::print("{}: the attacker {}: {}\n", mode->Name, mode->Does, rows.back().Attacker);
            for (const auto& [outcome, failures] : rows.back().Alone.FailuresBy) {
                fmt::print("  quick requests alone {}: {}\n", outcome, failures);
            }
            for (const auto& [outcome, failures] : rows.back().Beside.FailuresBy) {
                fmt::print("  quick requests beside it {}: {}\n", outcome, failures);
            }
            std::fflush(stdout);
        }
        if (!rows.empty()) {
            PrintRows(*options, rows);
        }
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "vellora-server-load: {}\n", error.what());
        return 1;
    }
}
