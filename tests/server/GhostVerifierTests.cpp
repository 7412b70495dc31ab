#include "base/Files.h"
#include "framework/tracks/RaceTracks.h"
#include "framework/tracks/TrackAssets.h"
#include "framework/tracks/resources/Storage.h"
#include "ghost/GhostStorage.h"
#include "playback/Run.h"
#include "server/GhostVerifier.h"
#include "support/TestFolders.h"

#include <gmock/gmock.h>

#include <functional>
#include <future>
#include <set>

namespace vellora::test {
namespace {

using Verdict = GhostVerificationStatus;

const std::filesystem::path Content = InstalledDataFolder() / "content";

/// The files of the challengers that the track list names, in its order, below the content folder.
std::vector<std::filesystem::path> ListedChallengers() {
    std::vector<std::filesystem::path> files;
    const TrackList tracks = TrackList::Shipped(Content).value();
    for (const TrackIdentifier& track : tracks.TrackIdentifiers()) {
        for (const std::string& address : track.Challengers) {
            files.push_back(ChallengerLocation(address));
        }
    }
    return files;
}

std::vector<GhostDataPair> ShippedChallengers() {
    std::vector<GhostDataPair> ghosts;
    for (const std::filesystem::path& file : ListedChallengers()) {
        ghosts.push_back(GhostStorage::ReadExactly(ReadFile(Content / file).value()).value());
    }
    return ghosts;
}

/// Every ghost file that the content ships, below its folder.
std::set<std::filesystem::path> GhostFiles() {
    std::set<std::filesystem::path> files;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(Content / VersionedResources::Storage::FileStorageRootPath)) {
        if (entry.path().extension() == ".ghost") {
            files.insert(entry.path().lexically_relative(Content));
        }
    }
    return files;
}

server::Uploader OwnerOf(const GhostDataPair& ghost) {
    const PlayerInfo& player = ghost.RaceData.PlayerInfo;
    return {player.Id, {"Skier 0000", player.Nick}};
}

// Their records come from the same steps as a race's, so they replay to every figure that they hold.
TEST(GhostVerifier, AcceptsEveryShippedChallengerFromItsOwner) {
    const server::GhostVerifier verifier(Content);
    const std::vector<GhostDataPair> challengers = ShippedChallengers();
    ASSERT_FALSE(challengers.empty());
    // Each ghost that the content ships is one of them, so that none goes unjudged.
    const std::vector<std::filesystem::path> listed = ListedChallengers();
    EXPECT_THAT(GhostFiles(), testing::ContainerEq(std::set(listed.begin(), listed.end())));
    for (const GhostDataPair& ghost : challengers) {
        EXPECT_EQ(verifier.Verify(ghost, OwnerOf(ghost)), Verdict::Success) << ghost.GhostId;
    }

    const GhostDataPair& ghost = challengers.front();
    EXPECT_EQ(verifier.Verify(ghost, {OwnerOf(ghost).Id, {"Skier 0000"}}), Verdict::Fail);
    EXPECT_EQ(verifier.Verify(ghost, {"0000000000000000", OwnerOf(ghost).Names}), Verdict::Fail);
    // Anyone else who calls it his own sends a run that the game ships.
    GhostDataPair relabelled = ghost;
    relabelled.RaceData.PlayerInfo = {"0000000000000000", "Skier 0000"};
    EXPECT_EQ(verifier.Verify(relabelled, OwnerOf(relabelled)), Verdict::Duplicate);
}

TEST(GhostVerifier, LoadsACourseOnlyForAReplayThatFindsNoneIdleAndServesManyThreads) {
    const server::GhostVerifier verifier(Content, 2);
    const std::vector<GhostDataPair> challengers = ShippedChallengers();
    std::set<std::string> tracks;
    for (const GhostDataPair& ghost : challengers) {
        tracks.insert(ghost.Track);
        ASSERT_EQ(verifier.Verify(ghost, OwnerOf(ghost)), Verdict::Success) << ghost.GhostId;
    }
    // They come track by track.
    EXPECT_EQ(verifier.CoursesLoaded(), std::ssize(tracks));

    std::vector<std::future<bool>> judges;
    for (int thread = 0; thread < 4; ++thread) {
        judges.push_back(std::async(std::launch::async, [&, thread] {
            return std::all_of(challengers.begin() + thread, challengers.end(), [&](const GhostDataPair& ghost) {
                return verifier.Verify(ghost, OwnerOf(ghost)) == Verdict::Success;
            });
        }));
    }
    for (auto& judge : judges) {
        EXPECT_TRUE(judge.get());
    }
}

/// Skis a run's inputs as far as the finish, and then none: a run of its own, with the figures of its own replay.
class Replaying : public Pilot {
public:
    explicit Replaying(std::vector<SimulationInput> inputs) : inputs(std::move(inputs)) {}

    SimulationInput Drive(const SimulationState&) override {
        return step < inputs.size() ? inputs[step++] : SimulationInput{};
    }

private:
    std::vector<SimulationInput> inputs;
    std::size_t step = 0;
};

using InputChange = std::function<void(std::vector<SimulationInput>&)>;

/// Moves the analog steering of digital-steering steps (one, or each with `every`), which that steering replaces.
InputChange AnalogOnDigitalSteps(int raw, bool every) {
    return [raw, every](std::vector<SimulationInput>& inputs) {
        for (SimulationInput& input : inputs) {
            if (input.SteeringDigital != SNorm8::Zero) {
                input.SteeringAnalog = SNorm8::FromRaw(static_cast<std::int8_t>(input.SteeringAnalog.Raw + raw));
                if (!every) {
                    return;
                }
            }
        }
    };
}

// A run is known by the states that its replay steps through: one whose inputs differ only where the skier does not
// feel them is the shipped run under another name, and one that he skis otherwise is his own.
TEST(GhostVerifier, KnowsARunByItsReplayAndNotByItsInputs) {
    const server::GhostVerifier verifier(Content);
    const std::vector<GhostDataPair> challengers = ShippedChallengers();
    const auto steersDigitally = [](const GhostDataPair& ghost) {
        const std::vector<SimulationInput>& inputs = ghost.RaceData.Round.KeyEvents.GetKeyEvents();
        return std::any_of(inputs.begin(), inputs.end(),
                           [](const SimulationInput& input) { return input.SteeringDigital != SNorm8::Zero; });
    };
    const auto shipped = std::find_if(challengers.begin(), challengers.end(), steersDigitally);
    ASSERT_NE(shipped, challengers.end());
    const std::string shippedReplay = verifier.Judge(*shipped, OwnerOf(*shipped)).Replay;
    LoadedTrack track = LoadShippedTrack(Content, shipped->Track);

    const struct {
        const char* Name;
        InputChange Change;
        bool IsTheSameRun;
    } cases[] = {
        {"analog x +5 on a digital-steering step", AnalogOnDigitalSteps(5, false), true},
        {"analog x -5 on each digital-steering step", AnalogOnDigitalSteps(-5, true), true},
        {"a digital-steering step that steers the other way",
         [](std::vector<SimulationInput>& inputs) {
             const auto step = std::find_if(inputs.begin(), inputs.end(), [](const SimulationInput& input) {
                 return input.SteeringDigital != SNorm8::Zero;
             });
             step->SteeringDigital = SNorm8::FromRaw(static_cast<std::int8_t>(-step->SteeringDigital.Raw));
         },
         false},
    };
    for (const auto& test : cases) {
        std::vector<SimulationInput> inputs = shipped->RaceData.Round.KeyEvents.GetKeyEvents();
        test.Change(inputs);
        GhostDataPair run = *shipped;
        Replaying pilot(std::move(inputs));
        vellora::Run skied(track, run.RaceData.SkiSettings);
        run.RaceData.Round = skied.Finish(pilot);
        // Its skier's own, beside the one verified before; and anyone else's.
        const server::Judgement owned = verifier.Judge(run, OwnerOf(run));
        EXPECT_EQ(owned.Verdict, Verdict::Success) << test.Name;
        EXPECT_EQ(owned.Replay == shippedReplay, test.IsTheSameRun) << test.Name;
        run.RaceData.PlayerInfo = {"0000000000000000", "Skier 0000"};
        EXPECT_EQ(verifier.Verify(run, OwnerOf(run)), test.IsTheSameRun ? Verdict::Duplicate : Verdict::Success)
            << test.Name;
    }
}

} // namespace
} // namespace vellora::test
