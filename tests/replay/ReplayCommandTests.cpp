/*
 * Runs the replay commands on a temporary copy of a track whose files are damaged or edited, and
 * checks exit codes, error lines and the effect of each edit. TraceWith puts the original file
 * back after its command, so its cases do not build on each other. Tests that call Write
 * themselves leave their changes in place and rely on the new folder that each test gets.
 */
#include "base/Files.h"
#include "playback/TrackFolder.h"
#include "replay/ReplayCommand.h"
#include "replay/Words.h"
#include "support/Conformance.h"

#include <gmock/gmock.h>

namespace vellora::replay {
namespace {

using namespace test;
using testing::HasSubstr;

/// Works on a copy of the conformance track, with the run `gates` beside it.
class ReplayCommand : public testing::Test {
protected:
    ReplayCommand() {
        std::filesystem::copy(ConformanceTrackFolder(), folder.Path());
        std::filesystem::copy(ConformanceRunFile("gates", "inputs.txt"), folder.Path() / "run.txt");
        std::filesystem::copy(ConformanceRunFile("gates", "ghost"), folder.Path() / "run.ghost");
    }

    std::string Read(const char* file) const { return std::string(AsText(ReadWholeFile(folder.Path() / file))); }
    void Write(const char* file, std::string_view text) {
        ASSERT_FALSE(WriteFileAtomically(folder.Path() / file, text));
    }
    std::string Edited(const char* file, std::string_view from, std::string_view to) const {
        std::string text = Read(file);
        // Replaces the first match only. When `from` is not in the file, replace throws
        // std::out_of_range, so an outdated edit fails the test instead of leaving the text
        // unchanged.
        return text.replace(text.find(from), from.size(), to);
    }

    /// The trace while one file has other contents.
    CommandResult TraceWith(const char* file, std::string_view contents) {
        const std::string original = Read(file);
        Write(file, contents);
        // A changed ghost is noticed only if it is the run being traced; for any other file the
        // trace takes run.txt.
        const char* run = std::string_view(file) == "run.ghost" ? file : "run.txt";
        const CommandResult result = RunCommand({"trace", folder.Path(), folder.Path() / run});
        Write(file, original);
        return result;
    }

    TemporaryFolder folder;
};

TEST_F(ReplayCommand, ABadFileGivesOneLineThatNamesIt) {
    // The run.txt cases are an empty file, a row without a `ski` line above it, a row of seven
    // numbers instead of eight, and a full row in which only the 300 is wrong.
    std::vector<std::pair<const char*, std::string>> cases{
        {"run.txt", ""},
        {"run.txt", "0 0 0 0 0 0 0 0\n"},
        {"run.txt", "ski 1 2 3\n0 0 0 0 0 0 0\n"},
        {"run.txt", "ski 1 2 3\n0 300 0 0 0 0 0 0\n"},
        {"run.ghost", "no ghost"},
        {"track.json", Edited("track.json", "\"timeStep\": 71582792", "\"timeStep\": 0.016")},
        {"track.json", Edited("track.json", "startSpeed", "speed")},
        {"PhysicTrackCurves.bytes", ""},
        {"PhysicFlags.bytes", ""},
    };
    for (const char* file : {"PhysicTrack.bytes", "PhysicTrackCurves.bytes", "PhysicFlags.bytes", "FeatureMaps.bytes",
                             "track.json", "run.ghost"}) {
        // Cuts the last 20 bytes, so each reader has to notice an early end. A file must be longer
        // than that: for a shorter one the unsigned length would wrap and keep the contents whole.
        cases.emplace_back(file, Read(file).substr(0, Read(file).size() - 20));
    }
    for (const auto& [file, contents] : cases) {
        const CommandResult result = TraceWith(file, contents);
        EXPECT_EQ(result.ExitCode, 1) << file;
        EXPECT_THAT(result.Text, HasSubstr(file));
        // The first newline is the last character, so the text is a single finished line. Empty
        // text would pass here, since npos equals 0 - 1, but the check above refuses it.
        EXPECT_EQ(result.Text.find('\n'), result.Text.size() - 1) << result.Text;
    }
    EXPECT_THAT(RunCommand({"math", folder.Path() / "absent"}).Text, HasSubstr("absent: the file can't be read"));
    // A missing argument gives 2, apart from the 1 of a file that can't be used.
    EXPECT_EQ(RunCommand({"trace", folder.Path()}).ExitCode, 2);
}

TEST_F(ReplayCommand, TheDescriptionDecidesTheRun) {
    const std::string usual = TraceWith("track.json", Read("track.json")).Text;
    // Several of these match only the start of a number: `7` to `6` turns the time step 71582792
    // into 61582792.
    const std::pair<const char*, const char*> edits[] = {
        {"\"timeStep\": 7", "\"timeStep\": 6"},
        {"\"splineStartPos\": 2", "\"splineStartPos\": 3"},
        {"\"startSpeed\": 3", "\"startSpeed\": 2"},
        {"564727964519", "464727964519"},
        {"\"skipStartAnimation\": false", "\"skipStartAnimation\": true"},
        {"\"ShouldResetOnMissedFlags\": false", "\"ShouldResetOnMissedFlags\": true"},
        {"\"CrashOnHitFlags\": false", "\"CrashOnHitFlags\": true"},
        {"\"HitFlagSpeedMultiplier\": 2", "\"HitFlagSpeedMultiplier\": 3"},
        {"\"PlayerWidthInMeters\": 1", "\"PlayerWidthInMeters\": 9"},
    };
    for (const auto& [from, to] : edits) {
        const CommandResult result = TraceWith("track.json", Edited("track.json", from, to));
        // Needed beside the next check, because an error message would differ from the usual trace
        // too.
        EXPECT_EQ(result.ExitCode, 0) << to << ": " << result.Text;
        EXPECT_TRUE(result.Text != usual) << to;
    }
}

TEST_F(ReplayCommand, TheDescriptionAlsoGivesWhatThatRunDoesNotShow) {
    for (const auto& [key, from, to] : {std::tuple("tutorialIsActive", "false", "true"),
                                        {"weather", "3", "2"},
                                        {"RespawnSpeedFactor", "2147483648", "11"},
                                        {"OutsideTrackFrictionMultiplier", "21474836480", "12"},
                                        {"FlagHardHitWidthInMeters", "1430224011", "13"},
                                        {"FlagSoftHitWidthInMeters", "2860448022", "14"},
                                        {"FlagAeroHitWidthInMeters", "4294967000", "15"}}) {
        // Each pass reads what the last one wrote, so the edits add up in one file. The values 11
        // to 15 all differ, so two fields read into each other's place would show.
        Write("track.json", Edited("track.json", fmt::format("{}\": {}", key, from), fmt::format("{}\": {}", key, to)));
    }
    const LoadedTrack track = LoadTrackFolder(folder.Path());
    const SimulationConfig& rules = track.Race().Config;
    EXPECT_TRUE(track.Race().TutorialIsActive);
    EXPECT_EQ(track.Race().Weather, Weather::ICE);
    EXPECT_THAT((std::array{rules.RespawnSpeedFactor.Raw, rules.OutsideTrackFrictionMultiplier.Raw,
                            rules.FlagHardHitWidthInMeters.Raw, rules.FlagSoftHitWidthInMeters.Raw,
                            rules.FlagAeroHitWidthInMeters.Raw}),
                testing::ElementsAre(11, 12, 13, 14, 15));
}

TEST_F(ReplayCommand, MathIgnoresTheGivenResultsAndNamesABadLine) {
    // The figures are raw values with 32 fraction bits: 8589934592 is 2.0, and times raw -1 it
    // gives raw -2. -10737418240 is -2.5, which rounds to -2 and not to -3.
    Write("math.txt", "mul 8589934592 -1 = 7 nonsense\nround_to_int -10737418240\n");
    EXPECT_EQ(RunCommand({"math", folder.Path() / "math.txt"}).Text,
              "mul 8589934592 -1 = -2\nround_to_int -10737418240 = -2\n");
    // An unknown operation, an operand too few, one too many, and 2^63, one past the largest
    // int64_t. The good line before them shows that lines are counted from 1.
    for (const char* bad : {"cube 1", "mul 1", "mul 1 2 3", "sqrt 9223372036854775808"}) {
        Write("math.txt", std::string("sqrt 1\n") + bad);
        EXPECT_THAT(RunCommand({"math", folder.Path() / "math.txt"}).Text, HasSubstr("math.txt: line 2: ")) << bad;
    }
}

} // namespace
} // namespace vellora::replay
