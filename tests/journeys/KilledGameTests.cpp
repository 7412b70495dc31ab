#include "engine/input/Key.h"
#include "journeys/Journey.h"
#include "progression/inventory/IInventoryManager.h"
#include "progression/profile/PlayerProfileManager.h"
#include "race/ghosts/GhostData.h"
#include "services/backend/rest/Endpoints.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/wait.h>

#include <fstream>
#include <random>
#include <set>
#include <sstream>

// The whole game in a process of its own, killed at random moments while it races, saves and claims; and run on a
// full disk. VELLORA_KILLS sets the number of kills of the first test (scripts/kill-game runs 200).
namespace vellora::test {
namespace {

using namespace Phases;
namespace fs = std::filesystem;

constexpr const char* RaceCourse = "Larchmeadow";
constexpr const char* HomeVariable = "VELLORA_PLAYED_HOME";
constexpr const char* ServerVariable = "VELLORA_PLAYED_SERVER";
constexpr const char* RacesVariable = "VELLORA_PLAYED_RACES";
/// A start that takes longer than this, in real seconds, has failed.
constexpr int StartSeconds = 240;
/// Of the tests below, unless VELLORA_KILLS says otherwise.
constexpr long long ShortRunKills = 3;

long long KillSetting(const char* name, long long fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoll(value) : fallback;
}

/// What the game holds of its finished saves: the player, the course's ghosts and best time, and the balance.
struct Saved {
    std::string Player;
    std::set<std::string> Ghosts;
    std::int64_t BestMilliseconds = -1;
    std::int32_t Shards = 0;

    static Saved Of(Journey& game) {
        PlayerProfile& profile = game.Root().PlayerProfileManager->Profile();
        Saved saved{.Player = profile.MetaData.Id, .Shards = game.Root().InventoryManager->Shards()};
        // Those of earlier launches are listed, this launch's own are in memory.
        for (const GhostDataInfo& ghost : game.Root().GhostManager->GetGhostDataInfosFor(RaceCourse)) {
            saved.Ghosts.insert(ghost.Id);
        }
        for (const auto& ghost : game.Root().GhostManager->GetGhostDataPairsFor(RaceCourse)) {
            saved.Ghosts.insert(ghost->GhostId);
        }
        const RaceResult& best = profile.GetProfileDataForTrack(RaceCourse).PersonalBest;
        saved.BestMilliseconds = best.IsValid() ? best.Time.TotalMilliseconds : -1;
        return saved;
    }

    std::string Line(std::string_view what) const {
        nlohmann::json json{
            {"what", what}, {"player", Player}, {"ghosts", Ghosts}, {"best", BestMilliseconds}, {"shards", Shards}};
        return json.dump();
    }

    /// None for the test runner's own lines.
    static std::optional<std::pair<std::string, Saved>> Parse(const std::string& line) {
        const auto json = nlohmann::json::parse(line, nullptr, false);
        if (!json.is_object() || !json.contains("what")) {
            return std::nullopt;
        }
        return std::pair{json["what"].get<std::string>(), Saved{.Player = json["player"].get<std::string>(),
                                                                .Ghosts = json["ghosts"].get<std::set<std::string>>(),
                                                                .BestMilliseconds = json["best"].get<std::int64_t>(),
                                                                .Shards = json["shards"].get<std::int32_t>()}};
    }
};

void Report(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

/// One race against the offered challenger, through its results and rewards, and back to the main menu.
void RaceOnce(Journey& game) {
    game.EnterTrack(RaceCourse, Opponent::Offered);
    game.RaceToFinish();
    game.ReadResults();
    Report(Saved::Of(game).Line("finished"));
    game.Tap("Menu");
    game.WaitForPhase(MainMenu::Main);
}

/// The game as the tests below run it: in a home, against their server, told by the environment.
TEST(KilledGame, PlaysInAProcessOfItsOwn) {
    const char* home = std::getenv(HomeVariable);
    if (!home) {
        GTEST_SKIP() << "only as the game that the tests below start and kill";
    }
    Journey game(home, {.ServiceUrl = std::getenv(ServerVariable)});
    game.ReachMainMenu();
    const long long races = KillSetting(RacesVariable, -1);
    if (races == 0) {
        // Long enough for the claims that were left over to be booked.
        game.Wait(5);
    }
    Report(Saved::Of(game).Line("started"));
    for (long long left = races; left != 0; --left) {
        RaceOnce(game);
    }
}

/// The game above, in a process that the test may kill.
class GameProcess {
public:
    GameProcess(const fs::path& home, const std::string& server, int races = -1) {
        int output[2];
        EXPECT_EQ(pipe(output), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, output[0]);
        const std::string log = home.parent_path() / "game.log";
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        // Not the file's name: a build may have replaced the file meanwhile.
        const std::string program = "/proc/self/exe";
        const char* arguments[] = {program.c_str(), "--gtest_filter=KilledGame.PlaysInAProcessOfItsOwn", nullptr};
        std::vector<std::string> variables{std::string(HomeVariable) + "=" + home.string(),
                                           std::string(ServerVariable) + "=" + server,
                                           std::string(RacesVariable) + "=" + std::to_string(races)};
        std::vector<char*> environment;
        for (char** each = environ; *each; ++each) {
            environment.push_back(*each);
        }
        for (std::string& variable : variables) {
            environment.push_back(variable.data());
        }
        environment.push_back(nullptr);
        EXPECT_EQ(posix_spawn(&process, program.c_str(), &actions, nullptr, const_cast<char**>(arguments),
                              environment.data()),
                  0);
        posix_spawn_file_actions_destroy(&actions);
        close(output[1]);
        reading = output[0];
    }

    ~GameProcess() {
        Kill();
        close(reading);
    }

    /// The next line that it writes within that many real seconds; none at its end or at the time-out.
    std::optional<std::string> NextLine(double seconds) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        for (;;) {
            if (const std::size_t end = buffer.find('\n'); end != std::string::npos) {
                std::string line = buffer.substr(0, end);
                buffer.erase(0, end + 1);
                return line;
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd wait{.fd = reading, .events = POLLIN};
            if (left.count() <= 0 || poll(&wait, 1, static_cast<int>(left.count())) <= 0) {
                return std::nullopt;
            }
            char bytes[4096];
            const ssize_t count = read(reading, bytes, sizeof bytes);
            if (count <= 0) {
                return std::nullopt;
            }
            buffer.append(bytes, static_cast<std::size_t>(count));
        }
    }

    /// The first line of that kind within that many real seconds; its saves, or none.
    std::optional<Saved> Await(std::string_view what, double seconds, std::vector<Saved>* finished = nullptr) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < deadline) {
            const auto line =
                NextLine(std::chrono::duration<double>(deadline - std::chrono::steady_clock::now()).count());
            if (!line) {
                return std::nullopt;
            }
            auto parsed = Saved::Parse(*line);
            if (parsed && parsed->first == what) {
                return parsed->second;
            }
            if (parsed && parsed->first == "finished" && finished) {
                finished->push_back(parsed->second);
            }
        }
        return std::nullopt;
    }

    /// The lines written before the kill still count.
    void Kill(std::vector<Saved>* finished = nullptr) {
        if (process <= 0) {
            return;
        }
        kill(process, SIGKILL);
        waitpid(process, nullptr, 0);
        process = 0;
        for (std::optional<std::string> line; finished && (line = NextLine(0.1));) {
            if (const auto parsed = Saved::Parse(*line); parsed && parsed->first == "finished") {
                finished->push_back(parsed->second);
            }
        }
    }

    /// Its exit status once it has ended by itself.
    int Wait() {
        int status = -1;
        waitpid(std::exchange(process, 0), &status, 0);
        return status;
    }

private:
    pid_t process = 0;
    int reading = -1;
    std::string buffer;
};

std::string LogOf(const fs::path& home) {
    std::ifstream file(home.parent_path() / "game.log");
    std::stringstream text;
    text << file.rdbuf();
    const std::string all = text.str();
    return all.substr(all.size() > 4000 ? all.size() - 4000 : 0);
}

/// What a start must have kept of the saves that had been finished before.
void ExpectKept(const Saved& start, const std::optional<Saved>& finished, int round) {
    if (!finished || finished->BestMilliseconds < 0) {
        return;
    }
    EXPECT_EQ(start.Player, finished->Player) << "start " << round;
    for (const std::string& ghost : finished->Ghosts) {
        EXPECT_TRUE(start.Ghosts.contains(ghost)) << "start " << round << " lost the ghost " << ghost;
    }
    EXPECT_TRUE(start.BestMilliseconds >= 0 && start.BestMilliseconds <= finished->BestMilliseconds)
        << "start " << round << " has the best time " << start.BestMilliseconds << " after "
        << finished->BestMilliseconds;
}

/// Each claim id that reached the server counts once in the balance.
void ExpectEachClaimBookedOnce(TestServer& server, const std::string& player) {
    std::map<std::string, int> shardsById;
    for (const server::Request& request : server.Requests(Endpoints::InventoryClaim)) {
        const auto claim = nlohmann::json::parse(request.Body, nullptr, false);
        if (claim.is_object() && claim.contains("id")) {
            shardsById[claim["id"].get<std::string>()] = claim.value("shards", 0);
        }
    }
    int booked = 0;
    for (const auto& [id, shards] : shardsById) {
        booked += shards;
    }
    EXPECT_EQ(server.Store().Economy.Shards(player), booked) << shardsById.size() << " claims";
}

class KilledGameTest : public testing::Test {
protected:
    /// Starts the game, checks what it kept, lets it play for a random time and kills it.
    void KillOnce(const fs::path& home, int round, bool countsSaves = true) {
        GameProcess game(home, server.Url());
        if (std::bernoulli_distribution(0.15)(random)) {
            // In the middle of its start-up.
            std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution(0, 3000)(random)));
            game.Kill(countsSaves ? &finished : nullptr);
            return;
        }
        const std::optional<Saved> start = game.Await("started", StartSeconds, &finished);
        ASSERT_TRUE(start) << "start " << round << " failed:\n" << LogOf(home);
        ExpectKept(*start, LastFinished(), round);
        player = start->Player;
        const double seconds = std::uniform_real_distribution(0.0, 10.0)(random);
        std::vector<Saved> during;
        game.Await("never", seconds, &during);
        game.Kill(&during);
        if (countsSaves) {
            finished.insert(finished.end(), during.begin(), during.end());
        }
    }

    /// A last, peaceful start: it must have kept everything, and agree with the server about the balance.
    void ExpectWholeAfterwards(const fs::path& home) {
        GameProcess game(home, server.Url(), 0);
        const std::optional<Saved> start = game.Await("started", StartSeconds);
        ASSERT_TRUE(start) << "the last start failed:\n" << LogOf(home);
        EXPECT_EQ(game.Wait(), 0) << LogOf(home);
        ExpectKept(*start, LastFinished(), -1);
        ExpectEachClaimBookedOnce(server, start->Player);
        EXPECT_EQ(start->Shards, server.Store().Economy.Shards(start->Player));
    }

    std::optional<Saved> LastFinished() const {
        return finished.empty() ? std::nullopt : std::optional(finished.back());
    }

    TemporaryFolder folder;
    TestServer server;
    std::mt19937_64 random{static_cast<std::uint64_t>(KillSetting("VELLORA_KILL_SEED", 1))};
    std::vector<Saved> finished;
    std::string player;
};

TEST_F(KilledGameTest, EveryStartAfterAKillWorksAndKeepsTheFinishedSaves) {
    const fs::path home = folder.Path() / "home";
    const long long kills = KillSetting("VELLORA_KILLS", ShortRunKills);
    for (int round = 0; round < kills && !HasFatalFailure(); ++round) {
        KillOnce(home, round);
    }
    ExpectWholeAfterwards(home);
    std::printf("%lld kills, %zu finished races\n", kills, finished.size());
}

/// A disk that fills up in mid-race, and a start on it.
TEST_F(KilledGameTest, AFullDiskCostsOnlyTheSavesThatDidNotFit) {
    const fs::path disk = folder.Path() / "disk";
    fs::create_directories(disk);
    if (mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=8m") != 0) {
        GTEST_SKIP() << "A small disk needs the right to mount one";
    }
    const fs::path home = disk / "home";
    const fs::path filler = disk / "filler";
    {
        GameProcess game(home, server.Url(), 1);
        const std::optional<Saved> race = game.Await("finished", StartSeconds * 2);
        ASSERT_TRUE(race) << LogOf(home);
        finished.push_back(*race);
        EXPECT_EQ(game.Wait(), 0);
    }
    {
        std::ofstream fill(filler, std::ios::binary);
        const std::string block(1 << 16, 'x');
        while (fill.write(block.data(), block.size())) {
        }
    }
    for (int round = 0; round < 3 && !HasFatalFailure(); ++round) {
        KillOnce(home, round, false);
    }
    fs::remove(filler);
    ExpectWholeAfterwards(home);
    umount2(disk.c_str(), MNT_DETACH);
}

} // namespace
} // namespace vellora::test
