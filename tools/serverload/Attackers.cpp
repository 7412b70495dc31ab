#include "serverload/Attackers.h"

#include "serverload/Clients.h"
#include "serverload/GhostFiles.h"
#include "serverload/Impostors.h"

#include <fmt/core.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <thread>

namespace vellora::load {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t FloodLineSize = 8 * 1024;
constexpr std::int64_t LongestFlood = 200 << 20;
constexpr std::size_t LargestBody = 1 << 20;

/// Keeps `count` sockets open that `open` has sent what it sends, from addresses from `first` on (see `SpreadAddress`),
/// and opens one again whenever the server lets one go, counted as "let go".
void HoldSockets(const Arena& arena, const Window& window, Tally& tally, int first, int count,
                 const std::function<bool(Socket&)>& open, std::chrono::milliseconds patience = 2s) {
    std::vector<std::unique_ptr<Socket>> sockets(static_cast<std::size_t>(count));
    while (window.IsOpen()) {
        for (std::size_t slot = 0; slot < sockets.size() && window.IsOpen(); ++slot) {
            std::unique_ptr<Socket>& socket = sockets[slot];
            if (socket && socket->HasEnded()) {
                tally.Add("let go");
                socket.reset();
            }
            if (!socket) {
                socket =
                    std::make_unique<Socket>(arena.Server, patience, SpreadAddress(first + static_cast<int>(slot)));
                tally.Add(socket->IsOpen() && open(*socket) ? "opened" : "refused");
            }
        }
        window.Sleep(500ms);
    }
}

/// Sends headers of 8 KB until it is turned away, from each of 2 connections.
std::unique_ptr<Attacker> FloodHeaders(const Arena& arena) {
    return std::make_unique<ThreadedAttacker>(2, [arena](int, const Window& window, Tally& tally) {
        const std::string line = "X-Flood: " + std::string(FloodLineSize, 'a') + "\r\n";
        while (window.IsOpen()) {
            Socket socket(arena.Server, 2s, AttackerAddress);
            bool isTaken = socket.Send("GET /hello HTTP/1.1\r\nHost: 127.0.0.1\r\n");
            for (std::int64_t sent = 0; isTaken && sent < LongestFlood && !socket.HasEnded() && window.IsOpen();) {
                isTaken = socket.Send(line);
                sent += std::ssize(line);
            }
            tally.Add(Outcome(socket.Receive()));
        }
    });
}

/// 64 sockets that send a byte of a header every 3 s.
std::unique_ptr<Attacker> TrickleHeaders(const Arena& arena) {
    return std::make_unique<ThreadedAttacker>(1, [arena](int, const Window& window, Tally& tally) {
        std::vector<std::unique_ptr<Socket>> sockets;
        while (window.IsOpen()) {
            for (auto& socket : sockets) {
                if (socket->HasEnded() || !socket->Send("a")) {
                    tally.Add("let go");
                    socket.reset();
                }
            }
            std::erase(sockets, nullptr);
            while (std::ssize(sockets) < 64) {
                sockets.push_back(std::make_unique<Socket>(arena.Server, 1s, AttackerAddress));
                tally.Add(sockets.back()->Send("GET /hello HTTP/1.1\r\nX-Idle: ") ? "opened" : "refused");
            }
            window.Sleep(3s);
        }
    });
}

/// 8 threads that guess the password of an account that has one.
std::unique_ptr<Attacker> GuessPasswords(const Arena& arena) {
    const std::string victim = "victim@example.org";
    OpenAccount(arena.Server, NewDevice("victim"), victim);
    return std::make_unique<ThreadedAttacker>(8, [arena, victim](int thread, const Window& window, Tally& tally) {
        Connection connection(arena.Server, Patience, AttackerAddress);
        for (int guess = 0; window.IsOpen(); ++guess) {
            const std::string body = fmt::format(R"({{"Email":"{}","Password":"guess {} {}"}})", victim, thread, guess);
            tally.Add(Outcome(connection.Exchange(Operation("LoginWithEmailAddress", body))));
        }
    });
}

/// 32 threads, each of which opens a device account and gives it a password, again and again.
std::unique_ptr<Attacker> AddPasswords(const Arena& arena) {
    return std::make_unique<ThreadedAttacker>(32, [arena](int thread, const Window& window, Tally& tally) {
        Connection connection(arena.Server, Patience, AttackerAddress);
        for (int round = 0; window.IsOpen(); ++round) {
            const Account account = OpenAccount(connection, NewDevice("hash"));
            if (account.Ticket.empty()) {
                tally.Add("no account");
                continue;
            }
            const std::string body = fmt::format(R"({{"Username":"{}","Email":"h{}-{}@example.org","Password":"{}"}})",
                                                 account.PlayerId, thread, round, Password);
            tally.Add(Outcome(connection.Exchange(Operation("AddUsernamePassword", body, account.Ticket))));
        }
    });
}

/// 32 players who log in with the right password, each from an address of his own.
std::unique_ptr<Attacker> LogIn(const Arena& arena) {
    constexpr int Players = 32;
    for (int player = 0; player < Players; ++player) {
        OpenAccount(arena.Server, NewDevice("login"), fmt::format("p{}@example.org", player), ClientAddress(player));
    }
    return std::make_unique<ThreadedAttacker>(Players, [arena](int player, const Window& window, Tally& tally) {
        const std::string body = fmt::format(R"({{"Email":"p{}@example.org","Password":"{}"}})", player, Password);
        Connection connection(arena.Server, Patience, ClientAddress(player));
        while (window.IsOpen()) {
            tally.Add(Outcome(connection.Exchange(Operation("LoginWithEmailAddress", body))));
        }
    });
}

/// An upload, made before the attack so that making it costs the attacker's processors nothing beside the server's.
struct Upload {
    std::string Request;
    std::uint32_t From = AttackerAddress;
};

/// Sends the uploads, all from one address, in turn, again and again, on a connection that it keeps.
void SendInTurn(const Arena& arena, const std::vector<Upload>& uploads, const Window& window, Tally& tally) {
    if (uploads.empty()) {
        return;
    }
    Connection connection(arena.Server, Patience, uploads.front().From);
    for (std::size_t turn = 0; window.IsOpen(); ++turn) {
        tally.Add(Outcome(connection.Exchange(uploads[turn % uploads.size()].Request)));
    }
}

/// 32 players, each from an address of his own, who upload the longest runs that are replayed, each as his own, in
/// turn: 4 different ones each, again and again. The server replays each once, and counts every upload, a run sent
/// again among them, against its player's rate.
std::unique_ptr<Attacker> UploadLongestRuns(const Arena& arena) {
    constexpr int Players = 32;
    constexpr int RunsEach = 4;
    const GhostFiles files(arena.Content);
    std::vector<std::vector<Upload>> uploads(Players);
    for (int player = 0; player < Players; ++player) {
        const std::uint32_t from = ClientAddress(player);
        const Account account = OpenAccount(arena.Server, NewDevice("ghost"), {}, from);
        const std::string name = fmt::format("Loader {}", player);
        Exchange(
            arena.Server,
            Operation("UpdateUserTitleDisplayName", fmt::format(R"({{"DisplayName":"{}"}})", name), account.Ticket),
            Patience, from);
        for (int run = 0; run < RunsEach; ++run) {
            const std::string id = fmt::format("longest-{}-{}", player, run);
            const std::string file = files.Longest(id, account.PlayerId, name, player * RunsEach + run);
            uploads[static_cast<std::size_t>(player)].push_back(
                {Post("/ghost/" + id, file, {{"X-Authorization", account.Ticket}}), from});
        }
    }
    return std::make_unique<ThreadedAttacker>(
        Players, [arena, uploads](int player, const Window& window, Tally& tally) {
            SendInTurn(arena, uploads[static_cast<std::size_t>(player)], window, tally);
        });
}

/// 16 threads that post a JSON text of 500,000 nested arrays to the login, which needs no ticket.
std::unique_ptr<Attacker> NestJson(const Arena& arena) {
    return std::make_unique<ThreadedAttacker>(16, [arena](int, const Window& window, Tally& tally) {
        const std::string body = std::string(500'000, '[') + std::string(500'000, ']');
        Connection connection(arena.Server, Patience, AttackerAddress);
        while (window.IsOpen()) {
            tally.Add(Outcome(connection.Exchange(Operation("LoginWithAndroidDeviceID", body))));
        }
    });
}

/// 500 connections that send a body of 1 MiB but its last byte, from 10 threads and as many addresses.
std::unique_ptr<Attacker> HoldBodies(const Arena& arena) {
    return std::make_unique<ThreadedAttacker>(10, [arena](int thread, const Window& window, Tally& tally) {
        const std::string head =
            fmt::format("POST /hosted/VELLORA/LoginWithAndroidDeviceID HTTP/1.1\r\nHost: "
                        "127.0.0.1\r\nContent-Type: application/json\r\nContent-Length: {}\r\n\r\n",
                        LargestBody);
        const std::string body(LargestBody - 1, ' ');
        HoldSockets(
            arena, window, tally, thread * 50, 50,
            [&](Socket& socket) { return socket.Send(head) && socket.Send(body); }, 5s);
    });
}

/// 8 threads that upload ghosts of 1,000,000 bytes that fail before a replay, each from a new account. The files are
/// made before the attack: 64 of them, which the threads share out and then send again.
class UploadFailingRuns : public ThreadedAttacker {
public:
    static constexpr int Threads = 8;
    static constexpr int Files = 64;

    explicit UploadFailingRuns(const Arena& arena)
        : ThreadedAttacker(Threads,
                           [this](int thread, const Window& window, Tally& tally) { Upload(thread, window, tally); }),
          arena(arena), startSize(FolderSize()) {
        const GhostFiles ghosts(arena.Content);
        for (int file = 0; file < Files; ++file) {
            const std::string id = fmt::format("failing-{}", file);
            files.emplace_back(id, ghosts.Large(id, 1'000'000, file));
        }
    }

    std::string Report() const override {
        return fmt::format("{}; data folder grew by {:.1f} MB", tally.Text(),
                           static_cast<double>(FolderSize() - startSize) / 1e6);
    }

private:
    void Upload(int thread, const Window& window, Tally& tally) {
        Connection connection(arena.Server, Patience, AttackerAddress);
        for (std::size_t turn = static_cast<std::size_t>(thread); window.IsOpen(); turn += Threads) {
            const Account account = OpenAccount(connection, NewDevice("fail"));
            if (account.Ticket.empty()) {
                tally.Add("no account");
                continue;
            }
            const auto& [id, file] = files[turn % files.size()];
            tally.Add(Outcome(connection.Exchange(Post("/ghost/" + id, file, {{"X-Authorization", account.Ticket}}))));
        }
    }

    std::int64_t FolderSize() const {
        std::int64_t size = 0;
        std::error_code error;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(arena.Data, error)) {
            size += entry.is_regular_file(error) ? static_cast<std::int64_t>(entry.file_size(error)) : 0;
        }
        return size;
    }

    Arena arena;
    std::vector<std::pair<std::string, std::string>> files;
    std::int64_t startSize;
};

/// 700 connections from 14 addresses that send nothing, beside 3 honest players whose uploads of 64 KB take 4 s each.
class IdleBesideSlowUploads : public Attacker {
public:
    explicit IdleBesideSlowUploads(const Arena& arena) : arena(arena) {
        for (int player = 0; player < 3; ++player) {
            players.push_back(OpenAccount(arena.Server, NewDevice("slow"), {}, ClientAddress(player)));
        }
    }

    void Attack(const Window& window) override {
        OnThreads(4, [&](int thread) {
            if (thread == 0) {
                HoldSockets(arena, window, idle, 0, 700, [](Socket&) { return true; });
            } else {
                UploadSlowly(thread - 1, window);
            }
        });
    }

    std::string Report() const override {
        return fmt::format("idle sockets: {}; slow uploads: {}", idle.Text(), uploads.Text());
    }

private:
    void UploadSlowly(int player, const Window& window) {
        const std::string body = fmt::format(R"({{"Data":{{"notes":"{}"}}}})", std::string(64 * 1024, 'n'));
        const std::string request =
            Operation("UpdateUserData", body, players.at(static_cast<std::size_t>(player)).Ticket);
        constexpr int Pieces = 40;
        while (window.IsOpen()) {
            Socket socket(arena.Server, Patience, ClientAddress(player));
            bool isTaken = socket.IsOpen();
            const std::size_t piece = request.size() / Pieces + 1;
            for (std::size_t at = 0; isTaken && at < request.size(); at += piece) {
                isTaken = socket.Send(std::string_view(request).substr(at, piece));
                std::this_thread::sleep_for(100ms);
            }
            uploads.Add(isTaken ? Outcome(socket.Receive()) : "cut while sending");
        }
    }

    Arena arena;
    std::vector<Account> players;
    Tally idle;
    Tally uploads;
};

/// 600 honest players, each from an address of his own, who all ask for the services' address at the same moment,
/// once a second.
std::unique_ptr<Attacker> Crowd(const Arena& arena) {
    return std::make_unique<ThreadedAttacker>(600, [arena](int player, const Window& window, Tally& tally) {
        using Clock = std::chrono::steady_clock;
        while (window.IsOpen()) {
            const auto now = Clock::now().time_since_epoch();
            std::this_thread::sleep_until(Clock::time_point(std::chrono::ceil<std::chrono::seconds>(now)));
            tally.Add(Outcome(Exchange(arena.Server, Get("/hello"), Patience, ClientAddress(player))));
        }
    });
}

/// 12 threads that open TLS handshakes and close them, again and again: each sends the hello that the TLS settings
/// made once, and closes when the server has sent its part, which costs the server its crypto for a whole handshake
/// and this side none, so that the load tool's own processors are not what is measured. Each closes first, so its
/// ports wait in TIME_WAIT: a thread moves to a new address of its own, 127.3.0.0 and up, after every 500 handshakes.
std::unique_ptr<Attacker> Handshakes(const Arena& arena) {
    return std::make_unique<ThreadedAttacker>(12, [arena](int thread, const Window& window, Tally& tally) {
        const Target plain{.Port = arena.Server.Port};
        const std::string& hello = arena.Server.Tls->Hello();
        for (int turn = 0; window.IsOpen(); ++turn) {
            const auto from = static_cast<std::uint32_t>(0x7f030000 + thread * 256 + turn / 500 % 256);
            Socket socket(plain, Patience, from);
            if (!socket.IsOpen()) {
                tally.Add(socket.LacksPort() ? "no port of the load tool's" : "refused");
            } else if (!socket.Send(hello) || !EndsServerFlight(socket.ReceiveUntil(EndsServerFlight))) {
                tally.Add("not answered");
            } else {
                tally.Add("handshakes");
            }
        }
    });
}

/// 600 sockets, from 12 addresses, that each send the head of a body of 10,000 bytes and then a byte of it every 0.3 s.
std::unique_ptr<Attacker> TrickleBodies(const Arena& arena) {
    constexpr int Threads = 4;
    constexpr int SocketsEach = 150;
    return std::make_unique<ThreadedAttacker>(Threads, [arena](int thread, const Window& window, Tally& tally) {
        const std::string head = "POST /hosted/VELLORA/GetUserInventory HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                 "Content-Type: application/json\r\nContent-Length: 10000\r\n\r\n";
        std::vector<std::unique_ptr<Socket>> sockets(SocketsEach);
        while (window.IsOpen()) {
            for (std::size_t slot = 0; slot < sockets.size() && window.IsOpen(); ++slot) {
                std::unique_ptr<Socket>& socket = sockets[slot];
                if (socket && (socket->HasEnded() || !socket->Send(" "))) {
                    tally.Add("let go");
                    socket.reset();
                }
                if (!socket) {
                    socket = std::make_unique<Socket>(arena.Server, 1s,
                                                      SpreadAddress(thread * SocketsEach + static_cast<int>(slot)));
                    tally.Add(socket->IsOpen() && socket->Send(head) ? "opened" : "refused");
                }
            }
            window.Sleep(300ms);
        }
    });
}

/// 60 sockets, from 2 addresses, that send the start of a head and then nothing, against a server that may hold only
/// 48 descriptors, of which its own files take some 25 to 30: each is opened again when the server lets it go. Beside
/// them a client that the server has never seen, from an address of its own, asks for `/hello` every 0.25 s and is
/// timed. It gives what each of the server's I/O threads spent, so that one which spins on its listening socket shows.
class UseUpDescriptors : public Attacker {
public:
    static constexpr rlim_t Descriptors = 48;
    static constexpr int SlowSockets = 60;

    explicit UseUpDescriptors(const Arena& arena) : arena(arena) {
        // Those that the server holds already stay its own; it opens no more past the bound.
        const rlimit bound{Descriptors, Descriptors};
        if (prlimit(arena.Process, RLIMIT_NOFILE, &bound, nullptr) != 0) {
            throw std::runtime_error("Cannot bound the server's descriptors");
        }
        idle = Held();
        std::error_code error;
        const std::filesystem::directory_iterator tasks(fmt::format("/proc/{}/task", arena.Process), error);
        threads = static_cast<int>(std::distance(tasks, std::filesystem::directory_iterator()));
    }

    void Attack(const Window& window) override {
        const std::map<int, std::int64_t> start = IoTicks();
        const auto started = std::chrono::steady_clock::now();
        OnThreads(2, [&](int thread) {
            if (thread == 0) {
                HoldSockets(arena, window, slow, 0, SlowSockets,
                            [](Socket& socket) { return socket.Send("GET /hello HTTP/1.1\r\nHost: 127.0.0.1\r\n"); });
            } else {
                AskAfresh(window);
            }
        });
        for (const auto& [thread, ticks] : IoTicks()) {
            ioTicks[thread] += ticks - (start.contains(thread) ? start.at(thread) : 0);
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    }

    std::string Report() const override {
        std::string busy;
        for (const auto& [thread, ticks] : ioTicks) {
            busy += fmt::format("{}{:.2f}", busy.empty() ? "" : ", ",
                                static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK)) /
                                    std::max(seconds, 1e-3));
        }
        std::vector<std::int64_t> sorted = waits;
        std::sort(sorted.begin(), sorted.end());
        // In milliseconds.
        const auto at = [&sorted](double fraction) {
            if (sorted.empty()) {
                return 0.0;
            }
            const auto index = static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1));
            return static_cast<double>(sorted[index]) / 1000;
        };
        return fmt::format("of its {} descriptors the server held {} for files and {} for sockets, with {} threads, "
                           "before the attack, and at most {} and {} beside it; its I/O threads kept {} processors "
                           "busy, the quick requests' work among it; slow sockets: {}; fresh requests: {}, which "
                           "waited {:.0f} ms at the median, {:.0f} ms at the 90th percentile and {:.0f} ms at most",
                           Descriptors, idle.Files, idle.Sockets, threads, most.Files, most.Sockets, busy, slow.Text(),
                           fresh.Text(), at(0.5), at(0.9), at(1));
    }

private:
    struct Holding {
        int Files = 0;
        int Sockets = 0;
    };

    /// A fresh request every 0.25 s, with what the server holds counted as it goes.
    void AskAfresh(const Window& window) {
        using Clock = std::chrono::steady_clock;
        while (window.IsOpen()) {
            const Clock::time_point start = Clock::now();
            const Answer answer = Exchange(arena.Server, Get("/hello"), 10s, FreshAddress(askings++));
            waits.push_back(std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count());
            fresh.Add(Outcome(answer));
            const Holding now = Held();
            most = {std::max(most.Files, now.Files), std::max(most.Sockets, now.Sockets)};
            window.Sleep(250ms);
        }
    }

    Holding Held() const {
        Holding holding;
        std::error_code error;
        for (const auto& entry :
             std::filesystem::directory_iterator(fmt::format("/proc/{}/fd", arena.Process), error)) {
            if (std::filesystem::read_symlink(entry.path(), error).string().starts_with("socket:")) {
                ++holding.Sockets;
            } else {
                ++holding.Files;
            }
        }
        return holding;
    }

    /// The user and system time of each of the server's I/O threads, by the name that it gives them, in clock ticks.
    std::map<int, std::int64_t> IoTicks() const {
        std::map<int, std::int64_t> ticks;
        std::error_code error;
        for (const auto& task :
             std::filesystem::directory_iterator(fmt::format("/proc/{}/task", arena.Process), error)) {
            std::string name;
            std::string stat;
            std::getline(std::ifstream(task.path() / "comm"), name);
            std::getline(std::ifstream(task.path() / "stat"), stat);
            if (name == "http-io") {
                ticks[std::stoi(task.path().filename().string())] = ProcessTicks(stat);
            }
        }
        return ticks;
    }

    Arena arena;
    Holding idle;
    Holding most;
    int threads = 0;
    int askings = 0;
    /// By thread id, over all the windows.
    std::map<int, std::int64_t> ioTicks;
    double seconds = 0;
    /// The fresh requests' times, in microseconds.
    std::vector<std::int64_t> waits;
    Tally slow;
    Tally fresh;
};

template <typename T>
std::unique_ptr<Attacker> Make(const Arena& arena) {
    return std::make_unique<T>(arena);
}

constexpr Mode AllModes[] = {
    {"headers", "floods headers of 8 KB from 2 connections", false, FloodHeaders},
    {"trickle", "holds 64 sockets that send a byte of a header every 3 s", false, TrickleHeaders},
    {"guesses", "guesses an account's password from 8 threads", false, GuessPasswords},
    {"hashes", "opens device accounts and gives each a password, from 32 threads", false, AddPasswords},
    {"logins", "logs in with the right password from 32 addresses", false, LogIn},
    {"ghosts", "uploads the longest runs that are replayed, from 32 players", false, UploadLongestRuns},
    {"nested", "posts 500,000 nested arrays to the login from 16 threads", false, NestJson},
    {"bodies", "holds 500 bodies of 1 MiB but their last byte", false, HoldBodies},
    {"dribble", "holds 600 bodies that come a byte every 0.3 s", false, TrickleBodies},
    {"failing", "uploads ghosts of 1 MB that fail unreplayed, each from a new account, from 8 threads", false,
     Make<UploadFailingRuns>},
    {"idle", "holds 700 silent connections beside 3 players whose uploads take 4 s", false,
     Make<IdleBesideSlowUploads>},
    {"crowd", "is 600 honest players at once", false, Crowd},
    {"tls", "opens TLS handshakes from 12 threads, beside quick requests on TLS", true, Handshakes},
    {"relabel", "uploads the shipped challengers as their own, and with a no-op input changed, from 8 players", false,
     RelabelChallengers},
    {"mails", "asks for an owner's reset mails and guesses his password from 8 strangers, beside the owner", false,
     HauntOwner},
    {"files", "holds 60 slow sockets against a server of 48 descriptors, beside fresh requests", false,
     Make<UseUpDescriptors>},
};

} // namespace

std::span<const Mode> Modes() {
    return AllModes;
}

const Mode* FindMode(std::string_view name) {
    const auto found =
        std::find_if(std::begin(AllModes), std::end(AllModes), [name](const Mode& mode) { return mode.Name == name; });
    return found == std::end(AllModes) ? nullptr : found;
}

} // namespace vellora::load
