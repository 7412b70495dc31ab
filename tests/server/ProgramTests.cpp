#include "online/TestDevice.h"
#include "server/Router.h"
#include "server/http/Listener.h"
#include "server/limits/Limits.h"
#include "services/backend/rest/Endpoints.h"
#include "support/SystemCallTracer.h"
#include "support/TestFolders.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>

namespace vellora::test {
namespace {

/// The shipped program, on a port that the system chooses.
class ServerProcess {
public:
    explicit ServerProcess(const std::filesystem::path& data) {
        int output[2];
        EXPECT_EQ(pipe(output), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        const std::string program = ProgramFolder() / "vellora-server";
        const char* arguments[] = {program.c_str(),      "--port", "0", "--data", data.c_str(),
                                   "--exit-with-parent", nullptr};
        EXPECT_EQ(posix_spawn(&process, program.c_str(), &actions, nullptr, const_cast<char**>(arguments), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        close(output[1]);
        for (char c = 0; read(output[0], &c, 1) == 1 && c != '\n';) {
            Url += c;
        }
        close(output[0]);
    }

    ~ServerProcess() {
        int status = -1;
        if (process > 0) {
            kill(process, SIGTERM);
            waitpid(process, &status, 0);
        }
        EXPECT_EQ(status, 0);
    }

    pid_t Id() const { return process; }

    std::string Url;

private:
    pid_t process = 0;
};

/// strace follows a process that is not its own child as root, or where Yama lets everyone do so.
bool MayTraceOthers() {
    std::ifstream yama("/proc/sys/kernel/yama/ptrace_scope");
    int scope = 0;
    yama >> scope;
    return geteuid() == 0 || scope == 0;
}

/// Makes every sync to the disk of a running process fail with EIO, for as long as it lives.
SystemCallTracer FailingDisk(pid_t traced) {
    return {traced,
            {"-e", "trace=fsync,fdatasync,sync_file_range,msync", "-e",
             "inject=fsync,fdatasync,sync_file_range,msync:error=EIO"}};
}

TEST(ServerProgram, ServesAGameOnLoopbackAndRemembersItAfterARestart) {
    const TemporaryFolder home;
    const auto logIn = [&] {
        const ServerProcess server(home.Path() / "server");
        EXPECT_TRUE(server.Url.starts_with("http://127.0.0.1:")) << server.Url;
        TestDevice device(home.Path() / "game", server.Url);
        device.Start();
        EXPECT_FALSE(device.Await(device.Api().GetCatalog())->Catalog.empty());
        return device.PlayerId();
    };
    std::filesystem::create_directory(home.Path() / "server");
    EXPECT_EQ(logIn(), logIn());
    EXPECT_EQ(std::filesystem::status(home.Path() / "server" / "server.db").permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

/// The pages that a process has faulted in so far.
long FaultsOf(pid_t process) {
    std::ifstream stat(fmt::format("/proc/{}/stat", process));
    const std::string line((std::istreambuf_iterator<char>(stat)), {});
    // The fields after the name, which may hold spaces and ends with ")": the state first, and minflt the eighth.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string skipped;
    for (int field = 0; field < 7; ++field) {
        fields >> skipped;
    }
    long faults = 0;
    fields >> faults;
    return faults;
}

TEST(ServerProgram, TakesNoFreshMemoryForEachLargeBodyCutShort) {
    const TemporaryFolder home;
    const ServerProcess server(home.Path() / "server");
    const auto port = static_cast<std::uint16_t>(std::stoi(server.Url.substr(server.Url.rfind(':') + 1)));
    constexpr std::size_t Body = 1 << 20;
    constexpr std::size_t Sent = Body * 3 / 4;
    const std::string request =
        fmt::format("POST /a HTTP/1.1\r\nHost: h\r\nContent-Length: {}\r\n\r\n", Body) + std::string(Sent, 'a');
    // Each from an address of its own, so that no address's share of bodies slows it. The server reads the body to
    // its end, which comes early, and closes.
    const auto cutShort = [&](int client) {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        const timeval patience{.tv_sec = 20};
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        sockaddr_in local{.sin_family = AF_INET};
        inet_pton(AF_INET, fmt::format("127.0.1.{}", client).c_str(), &local.sin_addr);
        const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
        const bool isSent = bind(socket, reinterpret_cast<const sockaddr*>(&local), sizeof local) == 0 &&
                            connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                            send(socket, request.data(), request.size(), MSG_NOSIGNAL) == std::ssize(request);
        shutdown(socket, SHUT_WR);
        char byte = 0;
        const bool isClosed = recv(socket, &byte, 1, 0) == 0;
        close(socket);
        return isSent && isClosed;
    };
    for (int client = 1; client <= 5; ++client) {
        ASSERT_TRUE(cutShort(client));
    }
    constexpr int Clients = 40;
    const long faults = FaultsOf(server.Id());
    for (int client = 6; client < 6 + Clients; ++client) {
        ASSERT_TRUE(cutShort(client));
    }
    // Fresh room for each body would fault in each page of what was sent. The margin is for the sanitizers'
    // allocator, which faults in pages of its own.
    constexpr long FreshPages = Clients * static_cast<long>(Sent / 4096);
    EXPECT_LT(FaultsOf(server.Id()) - faults, FreshPages / 4);
}

/// The resident memory of a process, in bytes.
long ResidentBytes(pid_t process) {
    std::ifstream statm(fmt::format("/proc/{}/statm", process));
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

/// Sends the request from a local address of its own, and gives the status of the answer, or 0 for none.
int StatusFrom(const std::string& local, std::uint16_t port, const std::string& request) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    const timeval patience{.tv_sec = 20};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    sockaddr_in from{.sin_family = AF_INET};
    inet_pton(AF_INET, local.c_str(), &from.sin_addr);
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    char answer[16] = {};
    if (bind(socket, reinterpret_cast<const sockaddr*>(&from), sizeof from) == 0 &&
        connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        send(socket, request.data(), request.size(), MSG_NOSIGNAL) == std::ssize(request)) {
        recv(socket, answer, sizeof answer - 1, MSG_WAITALL);
    }
    close(socket);
    return std::string_view(answer).starts_with("HTTP/1.1 ") ? std::atoi(answer + 9) : 0;
}

// The allocator keeps the small blocks of a document in the arena of the thread that built it, and each worker has
// one: kept, those of these documents come to some 30 MiB.
TEST(ServerProgram, GivesBackWhatTheDocumentsOfLargeBodiesTook) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizers' allocator holds what is freed in a quarantine of its own, and gives none back";
#endif
    const TemporaryFolder home;
    const ServerProcess server(home.Path() / "server");
    const auto port = static_cast<std::uint16_t>(std::stoi(server.Url.substr(server.Url.rfind(':') + 1)));
    // A list of as many strings as a body may hold, in a login, which needs no ticket: the document is built before it
    // is found not to be the record.
    const std::string value =
        '"' + std::string(server::ListenerOptions{}.MaxBodySize / server::MaxJsonValues - 4, 'a') + '"';
    std::string document = "[" + value;
    for (int strings = 1; strings < server::MaxJsonValues - 1; ++strings) {
        document += "," + value;
    }
    document += "]";
    const std::string request = fmt::format("POST /hosted/VELLORA/LoginWithAndroidDeviceID HTTP/1.1\r\nHost: h\r\n"
                                            "Content-Length: {}\r\n\r\n{}",
                                            document.size(), document);
    const long idle = ResidentBytes(server.Id());
    // As many at once as there are workers, each from an address of its own so that no address's share of bodies
    // slows it.
    const int workers = server::Limits{}.RequestWorkers;
    constexpr int Requests = 4;
    std::atomic<int> refused = 0;
    std::vector<std::thread> clients;
    for (int client = 0; client < workers; ++client) {
        clients.emplace_back([&, client] {
            for (int sent = 0; sent < Requests; ++sent) {
                refused += StatusFrom(fmt::format("127.0.2.{}", 1 + client * Requests + sent), port, request) == 400;
            }
        });
    }
    for (std::thread& client : clients) {
        client.join();
    }
    EXPECT_EQ(refused, workers * Requests);
    // Within a moment of the last answer, which may come before what its request took is given back.
    constexpr long Margin = 8 << 20;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (ResidentBytes(server.Id()) - idle > Margin && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_LE(ResidentBytes(server.Id()) - idle, Margin);
}

/// A booking answered before its commit is on the disk may be taken back by a power cut, after the game has dropped it.
/// A power cut can't be had in a test, but a failing disk can: a commit that waits for it fails, and is not answered.
TEST(ServerProgram, AnswersABookingOnlyOnceItIsOnTheDisk) {
    if (!MayTraceOthers()) {
        GTEST_SKIP() << "Failing the server's syncs with strace needs the right to trace";
    }
    const TemporaryFolder home;
    const ServerProcess server(home.Path() / "server");
    TestDevice device(home.Path() / "game", server.Url);
    device.Start();
    const auto claim = [&] {
        const InventoryClaim record{"race-reward", 70};
        return device.Await(device.Registry().ServiceClient().PostAsync(Endpoints::InventoryClaim, record)).Status;
    };
    {
        SystemCallTracer disk = FailingDisk(server.Id());
        std::string said;
        ASSERT_TRUE(disk.AwaitAttached(&said)) << "strace did not follow the server: " << said;
        EXPECT_EQ(claim(), 500u);
    }
    EXPECT_EQ(device.Await(device.Api().GetInventory())->VirtualCurrency.at("SH"), 0) << "It was not booked";
    EXPECT_EQ(claim(), 200u);
    EXPECT_EQ(device.Await(device.Api().GetInventory())->VirtualCurrency.at("SH"), 70);
}

} // namespace
} // namespace vellora::test
