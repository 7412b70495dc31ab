#include "online/TestDevice.h"
#include "support/TestFolders.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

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

    std::string Url;

private:
    pid_t process = 0;
};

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

} // namespace
} // namespace vellora::test
