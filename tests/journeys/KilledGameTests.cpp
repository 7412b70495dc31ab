#include "base/Bytes.h"
#include "base/Files.h"
#include "engine/input/Key.h"
#include "journeys/Journey.h"
#include "progression/inventory/IInventoryManager.h"
#include "progression/profile/PlayerProfileManager.h"
#include "race/ghosts/GhostData.h"
#include "services/backend/rest/Endpoints.h"
#include "support/SystemCallTracer.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <random>
#include <regex>
#include <set>
#include <sstream>

// The whole game in a process of its own, killed at random moments while it races, saves and claims; killed at each
// durable write of a booking in turn, online, offline and in the start after it; and run on a full disk. VELLORA_KILLS
// sets the number of kills of the first test (scripts/kill-game runs 200), and VELLORA_BOOKING_KILLS=all has the
// booking's tests kill at every fsync as well as at every rename (scripts/kill-booking).
namespace vellora::test {
namespace {

using namespace Phases;
namespace fs = std::filesystem;

constexpr const char* RaceCourse = "Larchmeadow";
constexpr const char* HomeVariable = "VELLORA_PLAYED_HOME";
constexpr const char* ServerVariable = "VELLORA_PLAYED_SERVER";
constexpr const char* RacesVariable = "VELLORA_PLAYED_RACES";
/// Set, the game reports its books before each race and waits for a line on its input, and reports them again once the
/// race is booked.
constexpr const char* PausesVariable = "VELLORA_PLAYED_PAUSES";
/// Set, the game says "starting" and waits for a line on its input before it starts.
constexpr const char* StartPauseVariable = "VELLORA_PLAYED_START_PAUSE";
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
        if (!json.is_object() || !json.contains("what") || !json.contains("ghosts")) {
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

/// Sorted, so that the order in which they were made does not count.
nlohmann::json Sorted(nlohmann::json list) {
    std::sort(list.begin(), list.end());
    return list;
}

/// All that a race's booking changes, as the game holds it: the best time and so the medals, trophies and the season,
/// skill points, the beaten challengers, the challenges' progress and claimed marks, shards, items and ski passes.
nlohmann::json BooksOf(Journey& game) {
    PlayerProfile& profile = game.Root().PlayerProfileManager->Profile();
    const IInventoryManager& inventory = *game.Root().InventoryManager;
    nlohmann::json challenges = nlohmann::json::array();
    for (const auto* list : {&profile.PermanentChallengeProgress, &profile.TimeLimitedChallengeProgress}) {
        for (const PlayerChallenge& challenge : *list) {
            challenges.push_back({challenge.ChallengeGUID, challenge.Progress, challenge.HasRewardBeenClaimed});
        }
    }
    nlohmann::json seasons = nlohmann::json::array();
    for (const PlayerSeasonPass& pass : profile.Seasons) {
        seasons.push_back({pass.ID, pass.Trophies, pass.ClaimedFreeTier, pass.ClaimedPremiumTier});
    }
    nlohmann::json items = nlohmann::json::array();
    for (const auto& item : inventory.GetAll()) {
        if (item->Owned) {
            items.push_back(item->Id());
        }
    }
    nlohmann::json skiPasses = nlohmann::json::array();
    for (const SkiPassItem& pass : inventory.GetSkiPasses()) {
        skiPasses.push_back({pass.Season, pass.Owned});
    }
    const TrackProfileData& track = profile.GetProfileDataForTrack(RaceCourse);
    return {{"best", {track.PersonalBest.Time.TotalMilliseconds, track.PersonalBest.MissedFlagCount}},
            {"bestHasGhost", !track.GhostId.empty()},
            {"dayStamped", profile.FirstWinOfTheDayUtc != 0},
            {"skillPoints", {profile.SkillPointsCasual, profile.SkillPointsCompetitive}},
            {"challengers", Sorted(profile.Challengers.BeatenGhostChallengers)},
            {"challenges", Sorted(challenges)},
            {"seasons", Sorted(seasons)},
            {"shards", inventory.Shards()},
            {"items", Sorted(items)},
            {"skiPasses", Sorted(skiPasses)}};
}

void ReportBooks(Journey& game, std::string_view what) {
    Report(nlohmann::json{
        {"what", what}, {"player", game.Root().PlayerProfileManager->Profile().MetaData.Id}, {"books", BooksOf(game)}}
               .dump());
}

/// One race against the offered challenger, through its results and rewards, and back to the main menu. It counts as
/// finished at the finish line, where it is booked.
void RaceOnce(Journey& game, bool pauses) {
    game.EnterTrack(RaceCourse, Opponent::Offered);
    if (pauses) {
        ReportBooks(game, "racing");
        std::string goOn;
        std::getline(std::cin, goOn);
    }
    game.RaceToFinish();
    Report(Saved::Of(game).Line("finished"));
    if (pauses) {
        // Long enough for the server to answer the claims.
        game.Wait(5);
        ReportBooks(game, "booked");
    }
    game.ReadResults();
    game.Tap("Menu");
    game.WaitForPhase(MainMenu::Main);
}

/// The game as the tests below run it: in a home, against their server, told by the environment.
TEST(KilledGame, PlaysInAProcessOfItsOwn) {
    const char* home = std::getenv(HomeVariable);
    if (!home) {
        GTEST_SKIP() << "only as the game that the tests below start and kill";
    }
    if (std::getenv(StartPauseVariable)) {
        Report(nlohmann::json{{"what", "starting"}}.dump());
        std::string goOn;
        std::getline(std::cin, goOn);
    }
    Journey game(home, {.ServiceUrl = std::getenv(ServerVariable)});
    game.ReachMainMenu();
    const long long races = KillSetting(RacesVariable, -1);
    if (races == 0) {
        // Long enough for the claims that were left over to be booked.
        game.Wait(5);
    }
    Report(Saved::Of(game).Line("started"));
    ReportBooks(game, "books");
    for (long long left = races; left != 0; --left) {
        RaceOnce(game, std::getenv(PausesVariable) != nullptr);
    }
}

/// The game above, in a process that the test may kill.
class GameProcess {
public:
    /// One that pauses waits before each race until told to go on, and one that pauses before its start waits for
    /// that too.
    GameProcess(const fs::path& home, const std::string& server, int races = -1, bool pauses = false,
                bool pausesBeforeStart = false) {
        int output[2];
        int input[2];
        EXPECT_EQ(pipe(output), 0);
        EXPECT_EQ(pipe2(input, O_CLOEXEC), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, output[0]);
        posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
        const std::string log = home.parent_path() / "game.log";
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        // Not the file's name: a build may have replaced the file meanwhile.
        const std::string program = "/proc/self/exe";
        const char* arguments[] = {program.c_str(), "--gtest_filter=KilledGame.PlaysInAProcessOfItsOwn", nullptr};
        std::vector<std::string> variables{std::string(HomeVariable) + "=" + home.string(),
                                           std::string(ServerVariable) + "=" + server,
                                           std::string(RacesVariable) + "=" + std::to_string(races)};
        if (pauses) {
            variables.push_back(std::string(PausesVariable) + "=1");
        }
        if (pausesBeforeStart) {
            variables.push_back(std::string(StartPauseVariable) + "=1");
        }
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
        close(input[0]);
        reading = output[0];
        writing = input[1];
    }

    ~GameProcess() {
        Kill();
        close(reading);
        close(writing);
    }

    pid_t Id() const { return process; }

    /// Lets a paused game race.
    void GoOn() { EXPECT_EQ(write(writing, "\n", 1), 1); }

    /// The books of the first report of that kind within that many real seconds; none once the game has ended.
    std::optional<nlohmann::json> AwaitBooks(std::string_view what, double seconds) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < deadline) {
            const auto line =
                NextLine(std::chrono::duration<double>(deadline - std::chrono::steady_clock::now()).count());
            if (!line) {
                return std::nullopt;
            }
            auto json = nlohmann::json::parse(*line, nullptr, false);
            if (json.is_object() && json.value("what", "") == what && json.contains("books")) {
                lastPlayer = json["player"].get<std::string>();
                return json["books"];
            }
        }
        return std::nullopt;
    }

    /// Of the last report of books.
    const std::string& Player() const { return lastPlayer; }

    /// Until a game that pauses before its start says so; false once it has ended.
    bool AwaitStarting() {
        for (std::optional<std::string> line; (line = NextLine(StartSeconds));) {
            const auto json = nlohmann::json::parse(*line, nullptr, false);
            if (json.is_object() && json.value("what", "") == "starting") {
                return true;
            }
        }
        return false;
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
    int writing = -1;
    std::string buffer;
    std::string lastPlayer;
};

/// Traces a running process and kills it on entering its Nth call of one system call: before that call has done
/// anything. strace counts the calls of each thread on its own; the game writes its files on its main thread.
SystemCallTracer Killer(pid_t game, const std::string& call, int count) {
    return {game,
            {"-e", "trace=rename,fsync", "-e", "inject=" + call + ":signal=SIGKILL:when=" + std::to_string(count)}};
}

std::string LogOf(const fs::path& home) {
    std::ifstream file(home.parent_path() / "game.log");
    std::stringstream text;
    text << file.rdbuf();
    const std::string all = text.str();
    return all.substr(all.size() > 4000 ? all.size() - 4000 : 0);
}

/// Those of the writes that the game makes, in any of its folders, and those that earlier builds named after the
/// inventory and the preferences.
std::vector<std::string> TemporaryFilesIn(const fs::path& home) {
    static const std::regex Temporary(R"(.*\.[A-Za-z0-9]{6}\.partial|(inventory|preferences)\.[A-Za-z0-9]{6})");
    std::vector<std::string> found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(home)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && std::regex_match(name, Temporary)) {
            found.push_back(fs::relative(entry.path(), home).string());
        }
    }
    return found;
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
    // Nothing here spends shards.
    EXPECT_GE(start.Shards, finished->Shards) << "start " << round << " lost shards that a finished race had earned";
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

    /// Each home that a test kills in makes an account of its own, more than one address may make in an hour.
    static server::Limits ManyAccounts() {
        server::Limits limits;
        limits.AccountsPerAddressPerHour = 1000;
        return limits;
    }

    TemporaryFolder folder;
    TestServer server{nullptr, {}, ManyAccounts()};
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

/// What writes cut off by kills left, in the names that this build and earlier ones gave them, is gone at the next
/// start; the saves themselves are as they were.
TEST(KilledWrites, LeaveNothingBehindAfterTheNextStart) {
    const TemporaryFolder home;
    TestServer server;
    std::int32_t shards = 0;
    {
        Journey game(home.Path(), {.Server = &server});
        game.ReachMainMenu();
        game.Root().InventoryManager->ClaimReward(RewardShard{5});
        game.Wait(2);
        shards = game.Root().InventoryManager->Shards();
    }
    const auto plant = [&](const fs::path& leftover, const fs::path& copyOf) {
        fs::create_directories((home.Path() / leftover).parent_path());
        fs::copy_file(home.Path() / copyOf, home.Path() / leftover);
    };
    plant("data/inventory.Zq81kP", "data/inventory");
    plant("data/inventory.a8Fk2q.partial", "data/inventory");
    plant("data/ver12_2024-03-05_02-07-09_Larchmeadow.ghost.Kw3nT0.partial", "data/inventory");
    plant("settings/preferences.000aZ9", "settings/preferences");
    plant("settings/preferences.b7Hh2x.partial", "settings/preferences");
    plant("cache/RaceResult-2024-03-05_02-07-09.png.Qw12er.partial", "data/inventory");
    plant("cache/content/items/autumn.toml.Zx90Ab.partial", "data/inventory");
    ASSERT_EQ(TemporaryFilesIn(home.Path()).size(), 7u);

    Journey game(home.Path(), {.Server = &server});
    game.ReachMainMenu();
    EXPECT_THAT(TemporaryFilesIn(home.Path()), testing::IsEmpty());
    EXPECT_EQ(game.Root().InventoryManager->Shards(), shards);
}

/// strace follows a process that is not its own child as root, or where Yama lets everyone do so.
bool MayTraceOthers() {
    std::ifstream yama("/proc/sys/kernel/yama/ptrace_scope");
    int scope = 0;
    yama >> scope;
    return geteuid() == 0 || scope == 0;
}

/// The books with the server's balance and items for the player.
nlohmann::json WithServer(nlohmann::json books, TestServer& server, const std::string& player) {
    books["server"] = {server.Store().Economy.Shards(player), Sorted(server.Store().Economy.Items(player))};
    return books;
}

/// What a kill interrupts. Offline, the race is booked while the server is down, which it is not at the next start.
/// The start that recovers from an offline race takes its booking and posts its claims. After a kill of an online
/// race, 16 bytes of the booking's line in the preferences may be damaged before the next start.
enum class Interrupted { OnlineRace, OnlineRaceThenDamagedLine, OfflineRace, StartAfterOfflineRace };

const char* NameOf(Interrupted what) {
    constexpr const char* Names[] = {"online race", "online race and damaged line", "offline race",
                                     "start after an offline race"};
    return Names[static_cast<int>(what)];
}

/// Damages the line of the booking's record in the preferences, if they hold one with claims.
bool DamageBookingLine(const fs::path& home) {
    const fs::path file = home / "settings/preferences";
    const std::optional<Bytes> bytes = ReadFile(file);
    std::string text(bytes ? AsText(*bytes) : std::string_view());
    const std::size_t line = text.find("\nsBookedClaims\t");
    if (line == std::string::npos || text.find("\"shards\"", line) > text.find('\n', line + 1)) {
        return false;
    }
    text.replace(line + 40, 16, 16, 'x');
    EXPECT_FALSE(WriteFileAtomically(file, text));
    return true;
}

class KilledBookingTest : public KilledGameTest, public testing::WithParamInterface<Interrupted> {
protected:
    struct Race {
        nlohmann::json Before;
        nlohmann::json After;
    };

    /// The server is down from now until the end of the scope, or `Start`.
    class ServerDown {
    public:
        explicit ServerDown(TestServer& server, bool isDown) : server(isDown ? &server : nullptr) {
            if (isDown) {
                server.Stop();
            }
        }
        ~ServerDown() { Start(); }
        void Start() {
            if (server) {
                std::exchange(server, nullptr)->Start();
            }
        }

    private:
        TestServer* server;
    };

    /// Its first start, which makes a player with the server.
    void StartOnce(const fs::path& home) {
        GameProcess game(home, server.Url(), 0);
        EXPECT_TRUE(game.AwaitBooks("books", StartSeconds)) << LogOf(home);
        EXPECT_EQ(game.Wait(), 0);
    }

    /// The books of a race that nothing interrupts: at its start, and at the next start of the game.
    Race RaceUnkilled(const fs::path& home, bool isOffline) {
        Race race;
        if (isOffline) {
            StartOnce(home);
        }
        ServerDown down(server, isOffline);
        GameProcess game(home, server.Url(), 1, true);
        const auto before = game.AwaitBooks("racing", StartSeconds);
        EXPECT_TRUE(before) << LogOf(home);
        race.Before = WithServer(before.value_or(nullptr), server, game.Player());
        game.GoOn();
        const auto booked = game.AwaitBooks("booked", StartSeconds);
        EXPECT_TRUE(booked) << LogOf(home);
        EXPECT_EQ(game.Wait(), 0);
        down.Start();
        race.After = BooksAtNextStart(home, game.Player());
        if (!isOffline) {
            EXPECT_EQ(WithServer(booked.value_or(nullptr), server, game.Player()), race.After);
        }
        return race;
    }

    /// Once it has had the time to book the claims that were left over. The start has removed what the writes that
    /// the kill cut off left behind.
    nlohmann::json BooksAtNextStart(const fs::path& home, const std::string& player) {
        GameProcess game(home, server.Url(), 0);
        const auto books = game.AwaitBooks("books", StartSeconds);
        EXPECT_TRUE(books) << "the start after the kill failed:\n" << LogOf(home);
        EXPECT_EQ(game.Wait(), 0) << LogOf(home);
        EXPECT_THAT(TemporaryFilesIn(home), testing::IsEmpty());
        return WithServer(books.value_or(nullptr), server, player);
    }

    /// Kills the game at its count'th call of this kind after the start of the race, or of the start, and then
    /// compares the books at its next start with those of the race that was not killed. False once the game has
    /// finished what was to be interrupted before that call.
    bool KillAt(Interrupted what, const std::string& call, int count, const Race& unkilled) {
        const fs::path home = folder.Path() / fmt::format("{}-{}{}", static_cast<int>(what), call, count);
        const bool isOffline = what == Interrupted::OfflineRace || what == Interrupted::StartAfterOfflineRace;
        if (isOffline) {
            StartOnce(home);
        }
        ServerDown down(server, isOffline);
        GameProcess game(home, server.Url(), what == Interrupted::StartAfterOfflineRace ? 0 : 1, true,
                         what == Interrupted::StartAfterOfflineRace);
        std::string player;
        if (what == Interrupted::StartAfterOfflineRace) {
            {
                GameProcess race(home, server.Url(), 1, true);
                const auto before = race.AwaitBooks("racing", StartSeconds);
                EXPECT_EQ(WithServer(before.value_or(nullptr), server, race.Player()), unkilled.Before) << LogOf(home);
                race.GoOn();
                EXPECT_TRUE(race.AwaitBooks("booked", StartSeconds)) << LogOf(home);
                EXPECT_EQ(race.Wait(), 0);
                player = race.Player();
            }
            down.Start();
            if (!game.AwaitStarting()) {
                ADD_FAILURE() << LogOf(home);
                return false;
            }
        } else {
            const auto before = game.AwaitBooks("racing", StartSeconds);
            EXPECT_TRUE(before) << LogOf(home);
            if (!before) {
                return false;
            }
            player = game.Player();
            EXPECT_EQ(WithServer(*before, server, player), unkilled.Before) << "a new player's books differ";
        }
        {
            SystemCallTracer killer = Killer(game.Id(), call, count);
            if (std::string said; !killer.AwaitAttached(&said)) {
                ADD_FAILURE() << "strace did not follow the game: " << said;
                return false;
            }
            game.GoOn();
            if (game.AwaitBooks(what == Interrupted::StartAfterOfflineRace ? "books" : "booked", StartSeconds)) {
                return false;
            }
            game.Kill();
        }
        down.Start();
        if (what == Interrupted::OnlineRaceThenDamagedLine) {
            damagedLines += DamageBookingLine(home);
        }
        const nlohmann::json books = BooksAtNextStart(home, player);
        const bool isBefore = books == unkilled.Before;
        const bool isAfter = books == unkilled.After;
        killedBefore += isBefore;
        killedAfter += isAfter;
        EXPECT_TRUE(isBefore || isAfter) << NameOf(what) << " killed at " << call << " " << count << ", the books are\n"
                                         << books.dump() << "\nin place of those before the race\n"
                                         << unkilled.Before.dump() << "\nor after it\n"
                                         << unkilled.After.dump();
        return true;
    }

    int killedBefore = 0;
    int killedAfter = 0;
    int damagedLines = 0;
};

/// Each durable write in turn, from the start of what is interrupted to the server's answers to its claims: of a
/// race booked online, and then with a damaged line of the booking; of a race booked offline; and of the start that
/// then posts its claims.
TEST_P(KilledBookingTest, AKillAtAnyWriteLeavesTheBooksAsBeforeTheRaceOrAsAfterIt) {
    if (!MayTraceOthers()) {
        GTEST_SKIP() << "Following the game with strace needs the right to trace";
    }
    const Interrupted what = GetParam();
    const bool isOffline = what == Interrupted::OfflineRace || what == Interrupted::StartAfterOfflineRace;
    const Race unkilled = RaceUnkilled(folder.Path() / "unkilled", isOffline);
    ASSERT_FALSE(HasFailure());
    ASSERT_NE(unkilled.Before, unkilled.After);
    const char* kills = std::getenv("VELLORA_BOOKING_KILLS");
    std::vector<std::string> calls{"rename"};
    if (kills && std::string_view(kills) == "all") {
        calls.push_back("fsync");
    }
    for (const std::string& call : calls) {
        int count = 1;
        while (KillAt(what, call, count, unkilled) && !HasFatalFailure()) {
            ++count;
        }
        EXPECT_GT(count, 1) << "the game was never killed at a " << call;
        std::printf("%d kills at a %s, ", count - 1, call.c_str());
    }
    std::printf("of which %d left the books as before the race and %d as after it\n", killedBefore, killedAfter);
    if (what == Interrupted::OnlineRaceThenDamagedLine) {
        std::printf("%d with a damaged line of the booking\n", damagedLines);
        EXPECT_GT(damagedLines, 0);
    }
}

std::string TestNameOf(const testing::TestParamInfo<Interrupted>& info) {
    constexpr const char* Names[] = {"OnlineRace", "OnlineRaceThenDamagedLine", "OfflineRace", "StartAfterOfflineRace"};
    return Names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Each, KilledBookingTest,
                         testing::Values(Interrupted::OnlineRace, Interrupted::OnlineRaceThenDamagedLine,
                                         Interrupted::OfflineRace, Interrupted::StartAfterOfflineRace),
                         TestNameOf);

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
