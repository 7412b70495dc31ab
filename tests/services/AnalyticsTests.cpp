/*
 * Fires analytics events through the static AllEvents functions and reads back the JSON lines that
 * reach the log file. AnalyticsRun puts a log and a manager on a test device and starts the
 * manager. The events take no manager argument, so each test builds its AnalyticsRun before it
 * fires one. The later tests turn to the stored refusal, the size limit and a disk that cannot be
 * written.
 */
#include "OnlineTest.h"
#include "base/Files.h"
#include "services/analytics/AllEvents.h"
#include "services/analytics/AnalyticsLog.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/Trigger.h"
#include "support/FileSizeLimit.h"

#include <fstream>

namespace vellora::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

// The members are built in the order of their declaration: Log takes Clock, and Manager takes Log.
// The constructor body runs after that, so Start gets a finished manager.
struct AnalyticsRun : TestDevice {
    explicit AnalyticsRun(const std::filesystem::path& home) : TestDevice(home, "") {
        Systems.AnalyticsManager = &Manager;
        Start(Manager);
    }

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        // The file is opened anew at each call. If it does not exist, the first getline fails and
        // the result is empty.
        std::ifstream file(Log.File());
        for (std::string line; std::getline(file, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    engine::ManualClock Clock;
    AnalyticsLog Log{Folders.Cache / "analytics", Clock, WriteFailures};
    AnalyticsManager Manager{World.GetScheduler(), Preferences, Systems.Config, Log, "device"};
};

TEST(Analytics, ConvertsValuesAsTheServiceExpects) {
    const TemporaryFolder home;
    AnalyticsRun run(home.Path());
    // The flag id 7 leaves as the string "7", and the sensitivity 0.755 as the whole number 75.
    AllEvents::FlagMissed({"Firwood", "s", "Tilt", 1, 2, 3, 7, 0.755f, GameMode::QUICKPLAY});
    AllEvents::ChallengeAborted("c", 0.5f, 2);
    // One call writes two lines, level_up and then tierUp, so four calls give the five lines
    // below.
    AllEvents::TierUp(4);
    // A blank argument adds no parameter.
    AllEvents::LevelStart.Trigger(" ");
    EXPECT_THAT(
        run.Lines(),
        ElementsAre(EndsWith(R"("user":"device","event":"flagMissed","parameters":{"track":"Firwood","speed":1,)"
                             R"("carve":2,"grip":3,"flagId":"7","typeOfRace":"QUICKPLAY","raceSessionID":"s",)"
                             R"("inputMode":"Tilt","tiltSensitivity":75}})"),
                    EndsWith(R"({"challengeId":"c","progressPercent":0.5,"progressAbsolute":2.0}})"),
                    EndsWith(R"("level_up","parameters":{"level":4}})"),
                    EndsWith(R"("tierUp","parameters":{"currentTier":4}})"),
                    EndsWith(R"("level_start","parameters":{}})")));
}

TEST(Analytics, ATriggerFiresOnlyValuesOfItsEventsType) {
    const TemporaryFolder home;
    AnalyticsRun run(home.Path());
    using Analytics::Trigger;
    auto& screen = run.World.Permanent().Add<Trigger>(Trigger::EventLink{AllEvents::ScreenView.Id, "Menu"});
    screen.Fire();
    // The event takes a text, so the number 3 writes nothing. With the disabled trigger and the id
    // 99, three of the four calls to Fire leave no line.
    screen.Fire(3);
    screen.SetEnabled(false);
    screen.Fire();
    run.World.Permanent().Add<Trigger>(Trigger::EventLink{99}).Fire();
    EXPECT_THAT(run.Lines(), ElementsAre(EndsWith(R"("screen_view","parameters":{"screen_name":"Menu"}})")));
}

TEST(Analytics, ARefusalStopsCollectionAndOutlastsTheRun) {
    const TemporaryFolder home;
    {
        // The inner scope ends the first run before the second opens the same home, so the refusal
        // can only come from what was stored there.
        AnalyticsRun run(home.Path());
        EXPECT_EQ(run.Preferences.GetInt("AnalyticsEnabledKey"), 1);
        run.Manager.SetIsEnabled(false);
        AllEvents::AccountDelete();
    }
    AnalyticsRun next(home.Path());
    AllEvents::AccountDelete();
    EXPECT_FALSE(next.Manager.IsEnabled());
    // No event was fired while collection was on, so the file was not even created.
    EXPECT_FALSE(std::filesystem::exists(next.Log.File()));
}

TEST(Analytics, TheLogIsBounded) {
    const TemporaryFolder home;
    AnalyticsRun run(home.Path());
    for (int count = 0; count < 100; ++count) {
        // Each text is a tenth of the file limit, so a hundred of them come to at least ten times
        // the limit.
        AllEvents::ChallengePicked(std::string(AnalyticsLog::MaxFileSize / 10, 'x'));
    }
    std::uintmax_t total = 0;
    // The sum takes in the whole folder, so older files beside the current one count too.
    for (const auto& file : std::filesystem::directory_iterator(run.Log.File().parent_path())) {
        total += file.file_size();
    }
    EXPECT_LE(total, 2 * AnalyticsLog::MaxFileSize);
    EXPECT_FALSE(run.Lines().empty());
}

TEST(Analytics, AFullDiskTearsNoRecordAndIsLoggedOnce) {
    const TemporaryFolder home;
    AnalyticsRun run(home.Path());
    AllEvents::AccountDelete();
    const ErrorCapture errors;
    {
        // A record is longer than its 100 letters, so at most two whole ones fit into the 300
        // bytes. A third that was written in part would fail the check of the braces below.
        const FileSizeLimit full(std::filesystem::file_size(run.Log.File()) + 300);
        for (int count = 0; count < 20; ++count) {
            AllEvents::ChallengePicked(std::string(100, 'x'));
        }
    }
    // Room for one more line now and then, as on a disk that is nearly full, is no new failure.
    AllEvents::AccountDelete();
    {
        // No byte is left here. This second failure must add no message to the one that the first
        // has logged.
        const FileSizeLimit full(std::filesystem::file_size(run.Log.File()));
        AllEvents::ChallengePicked("full again");
    }
    AllEvents::AccountDelete();
    const std::vector<std::string> lines = run.Lines();
    for (const std::string& line : lines) {
        EXPECT_TRUE(line.starts_with('{') && line.ends_with('}')) << line;
    }
    EXPECT_LT(lines.size(), 10u);
    EXPECT_THAT(lines.back(), testing::HasSubstr("accountDelete"));
    EXPECT_THAT(errors.Lines(), ElementsAre(testing::HasSubstr("Events cannot be written")));
}

TEST(Analytics, AnUnusableFolderDoesNotHoldUpTheStart) {
    const TemporaryFolder home;
    // A plain file now has the name of the cache folder, so the log's folder cannot be created
    // inside it.
    ASSERT_FALSE(WriteFileAtomically(home.Path() / "cache", "a file in the folder's place"));
    const ErrorCapture errors;
    AnalyticsRun run(home.Path());
    AllEvents::AccountDelete();
    EXPECT_EQ(errors.Lines().size(), 1u);
    EXPECT_TRUE(run.Manager.IsEnabled());
}

} // namespace
} // namespace vellora::test
