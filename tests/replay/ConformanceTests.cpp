/*
 * Holds the replay code to the files of the conformance folder: math results line by line, the
 * scene and the traces by digest, and race results as text. These go through RunCommand and
 * compare its whole output. The test of intermediate values drives the track, the curve and a Run
 * directly instead, so that it can name the line that differs.
 */
#include "playback/FrameNumbers.h"
#include "playback/Run.h"
#include "playback/TrackFolder.h"
#include "replay/Replay.h"
#include "replay/ReplayCommand.h"
#include "replay/Words.h"
#include "support/Conformance.h"
#include "track/Hash.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace vellora::replay {
namespace {

using namespace test;

std::string TextOf(const std::filesystem::path& file) {
    return std::string(AsText(ReadWholeFile(file)));
}

std::vector<std::string> LinesOf(std::string_view text) {
    std::vector<std::string> lines;
    ForEachLine(text, [&lines](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

// A failing command is reported with its text but does not end the test, so the caller's
// comparison still runs.
std::string Output(const std::vector<std::string>& arguments) {
    const CommandResult result = RunCommand(arguments);
    EXPECT_EQ(result.ExitCode, 0) << result.Text;
    return result.Text;
}

TEST(Conformance, EveryMathCaseIsExact) {
    const auto file = ConformanceFolder() / "math.txt";
    // The file is both input and expectation: the command works out each result again, and its
    // output must equal the file it read.
    EXPECT_THAT(LinesOf(Output({"math", file})), testing::ElementsAreArray(LinesOf(TextOf(file))));
}

// When a trace's digest fails, this says where it first went wrong.
TEST(Conformance, TheValuesOnTheWayToATraceAreExact) {
    LoadedTrack track = LoadTrackFolder(ConformanceTrackFolder());
    const RecordedRun run = RecordedRun::Read(ConformanceRunFile("clean", "inputs.txt"));
    const auto text = [](const SimulationState& frame) {
        return fmt::format("{}", fmt::join(FrameNumbers(frame), " "));
    };

    const SegmentedCurve& curve = *track.Race().TrackCurve;
    // These lines are built in the file's own format, so that a whole line can be looked up as
    // text. The file may list only some of the frames.
    std::vector<std::string> ours{
        fmt::format("curve {} {}", curve.GetCurvePointCount(), curve.GetLength().Raw),
        "start " + text(PhysicSkier(track.World(), track.Race()).CreateInitialSimulationState()),
    };
    vellora::Run replay(track, run.Ski);
    for (const RecordedRun::Step& step : run.Steps) {
        ours.push_back(fmt::format("frame {} {}", step.Number, text(replay.StepAt(step.Number, step.Input))));
    }

    for (const std::string& line : LinesOf(TextOf(ConformanceFolder() / "intermediate.txt"))) {
        Words words(line);
        // A preset line carries its own input: three settings and an index, then the expected raw
        // values. The words must be read in exactly that order.
        if (words.Next() != "preset") {
            ASSERT_TRUE(std::find(ours.begin(), ours.end(), line) != ours.end()) << line;
            continue;
        }
        SkiPhysicsSettingsManager manager;
        // The braces matter: they evaluate the three reads from left to right, which function
        // arguments in parentheses would not promise.
        manager.SetSkiSettings({words.Number<int>(), words.Number<int>(), words.Number<int>()});
        const SkiPhysicsSettings& preset = manager.Presets().at(words.Number<size_t>());
        EXPECT_EQ(preset.ForwardFriction.Raw, words.Number<int64_t>()) << line;
        for (const auto& byStance : {preset.Agility, preset.SideFriction, preset.MaxNoSlipAccel}) {
            for (const F64 value : byStance) {
                EXPECT_EQ(value.Raw, words.Number<int64_t>()) << line;
            }
        }
    }
}

TEST(Conformance, TheRigidBodySceneHasItsPinnedDigest) {
    EXPECT_EQ(Hash::CalculateFor(AsBytes(Output({"scene"}))) + "\n", TextOf(ConformanceFolder() / "scene.md5"));
}

class ConformanceRun : public testing::TestWithParam<const char*> {};

TEST_P(ConformanceRun, IsExactFromItsInputsAndFromItsGhost) {
    // Both sources are held to the same expected files, so a ghost must replay to the very trace
    // and result of the inputs.
    for (const char* source : {"inputs.txt", "ghost"}) {
        SCOPED_TRACE(source);
        const auto run = ConformanceRunFile(GetParam(), source);
        EXPECT_EQ(Hash::CalculateFor(AsBytes(Output({"trace", ConformanceTrackFolder(), run}))) + "\n",
                  TextOf(ConformanceRunFile(GetParam(), "trace.md5")));
        EXPECT_EQ(Output({"result", ConformanceTrackFolder(), run}),
                  TextOf(ConformanceRunFile(GetParam(), "result.txt")));
    }
}

// GoogleTest builds test names from these strings, so a run's name must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Conformance, ConformanceRun, testing::ValuesIn(ConformanceRuns),
                         [](const auto& run) { return std::string(run.param); });

} // namespace
} // namespace vellora::replay
