#include "online/TestDevice.h"
#include "services/backend/rest/Endpoints.h"
#include "support/SystemCallTracer.h"
#include "support/TestFolders.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>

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
