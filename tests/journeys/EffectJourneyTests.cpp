/*
 * Runs whole races and checks what the presentation shows of them: particles, trails, the ghost's
 * opacity, script graphs and the picture itself. The `EffectJourney` fixture enters the track
 * before each test and fails it afterwards if an error was logged. Tests that want a ghost choose
 * it before they start the race, then drive the skier and read the scene's components. The last
 * test stands apart, because it needs a game that draws, and measures its screenshots with the
 * three pixel functions at the top.
 */
#include "autopilot/Autopilot.h"
#include "engine/assets/Assets.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/graph/ScriptMachine.h"
#include "engine/render/Renderer.h"
#include "engine/render/cameras/Camera.h"
#include "engine/render/meshes/LineRenderer.h"
#include "framework/settings/SettingsManager.h"
#include "framework/tracks/RaceTracks.h"
#include "framework/tracks/TrackList.h"
#include "journeys/Journey.h"
#include "presentation/SceneLayers.h"
#include "presentation/effects/RewindTrailRenderer.h"
#include "presentation/effects/SkierTrail.h"
#include "presentation/effects/scripting/RaceUnits.h"
#include "presentation/effects/scripting/SimulationStateUnits.h"
#include "progression/customization/assembly/SkierAssembler.h"
#include "race/ISkierView.h"
#include "race/RaceHandler.h"
#include "race/ghosts/GhostChallenger.h"
#include "support/ErrorCapture.h"

#include <gmock/gmock.h>

namespace vellora {
namespace {

/// The share of the picture's blocks of 16 by 16 pixels in which neighbouring rows differ far more than rows two apart:
/// a screen door, which the softening of the picture leaves as stripes.
float StripedShare(const engine::Image& picture) {
    constexpr int Block = 16;
    const auto brightness = [&picture](int x, int y) {
        const engine::Pixel pixel = picture.At(x, y);
        return static_cast<float>(pixel.R + pixel.G + pixel.B);
    };
    int striped = 0;
    int blocks = 0;
    // The two extra rows are for `y + 2`, which reaches below the block's last row.
    for (int top = 0; top + Block + 2 <= picture.Height(); top += Block) {
        for (int left = 0; left + Block <= picture.Width(); left += Block, ++blocks) {
            float next = 0.0f;
            float second = 0.0f;
            for (int y = top; y < top + Block; ++y) {
                for (int x = left; x < left + Block; ++x) {
                    next += std::abs(brightness(x, y) - brightness(x, y + 1));
                    second += std::abs(brightness(x, y) - brightness(x, y + 2));
                }
            }
            // The added 20 per pixel keeps faint noise in flat areas from counting as stripes.
            striped += next > 2.0f * second + 20.0f * Block * Block ? 1 : 0;
        }
    }
    return static_cast<float>(striped) / static_cast<float>(blocks);
}

/// The pixels of the player's red race suit.
int SuitPixels(const engine::Image& picture) {
    int count = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const engine::Pixel pixel = picture.At(x, y);
            // Wants strong red with little green and blue, so that snow, bright in all three, is
            // left out.
            count += pixel.R > 150 && pixel.G < 70 && pixel.B < 90 ? 1 : 0;
        }
    }
    return count;
}

/// Of the pixels that the sight's clearing changes (`open` against `closed`, the same frame drawn without it), the
/// share that stands alone, every neighbour unchanged: none where the cut has a clean edge, many where the foliage
/// thins out pixel by pixel at its rim.
float LoneClearedShare(const engine::Image& open, const engine::Image& closed) {
    const auto changed = [&](int x, int y) {
        const engine::Pixel a = open.At(x, y);
        const engine::Pixel b = closed.At(x, y);
        // Adds up the three channels: a change of 20 in each makes 60 and is still ignored.
        return std::abs(a.R - b.R) + std::abs(a.G - b.G) + std::abs(a.B - b.B) > 60;
    };
    int cleared = 0;
    int lone = 0;
    // Leaves out the outermost pixels, so that the four neighbours exist. Diagonal neighbours are
    // not looked at.
    for (int y = 1; y + 1 < open.Height(); ++y) {
        for (int x = 1; x + 1 < open.Width(); ++x) {
            if (changed(x, y)) {
                ++cleared;
                lone += !changed(x - 1, y) && !changed(x + 1, y) && !changed(x, y - 1) && !changed(x, y + 1) ? 1 : 0;
            }
        }
    }
    // With nothing cleared the share is 0, so a clearing that does not work fails the caller's
    // lower bound.
    return cleared > 0 ? static_cast<float>(lone) / static_cast<float>(cleared) : 0.0f;
}

struct EffectJourney : testing::Test {
    static constexpr const char* TrackName = "Larchmeadow";

    EffectJourney() { game.EnterTrack(TrackName); }
    // Runs after each test of the fixture, so an error logged on the way fails a test whose own
    // checks passed.
    void TearDown() override { EXPECT_THAT(errors.Lines(), testing::IsEmpty()); }

    /// The fastest challenger, or the slowest, in that trail.
    void ChooseGhost(std::string trailId, bool fastest = true) {
        auto& assets = game.GetWorld().Use<engine::Assets>();
        const auto& track = *game.GetWorld().Use<TrackList>().FindIdentifierForTrackName(TrackName);
        const auto challengers = GhostChallengerContainer::ForTrack(track, assets).GhostChallengers;
        GhostDataPair ghost = *(fastest ? challengers.back() : challengers.front()).Load(assets);
        ghost.RaceData.PlayerInfo.PlayerLoadout->TrailGUID = std::move(trailId);
        game.Host().GhostData = std::make_shared<GhostDataPair>(std::move(ghost));
    }

    engine::SceneObject& Player() const { return *game.Host().PlayerSkierObject(); }
    // The ghost is known to the host by its view interface, so a cross-cast leads to the
    // component. The ghost skier must exist; a view that is no component would throw
    // `std::bad_cast`.
    engine::SceneObject& Ghost() const { return dynamic_cast<engine::Component&>(*game.Host().GhostSkier()).Object(); }

    static std::size_t ParticlesIn(const engine::SceneObject* object) {
        std::size_t count = 0;
        for (const auto* system : object->GetAllInChildren<engine::ParticleSystem>()) {
            count += system->Particles().size();
        }
        return count;
    }

    /// The longest edge of any triangle in the skier's trails, in metres; 0 when none shows.
    static float LongestEdge(const engine::SceneObject& skier) {
        float longest = 0.0f;
        for (const GroundTrail* trail : skier.GetAllInChildren<GroundTrail>()) {
            const engine::MeshData& band = trail->Band();
            for (std::size_t index = 0; trail->IsEnabled() && index < band.Indices.size(); ++index) {
                // Goes round within a triangle: indices 3, 4 and 5 give the edges 3 to 4, 4 to 5
                // and 5 back to 3.
                const std::size_t next = index % 3 == 2 ? index - 2 : index + 1;
                longest = std::max(
                    longest, glm::distance(band.Positions[band.Indices[index]], band.Positions[band.Indices[next]]));
            }
        }
        return longest;
    }

    // The order of these members counts: the game runs in `home`, so the folder must be made first
    // and removed last. `errors` listens before the constructor's body enters the track.
    test::TemporaryFolder home;
    test::Journey game{home.Path()};
    test::ErrorCapture errors;
};

// Records the player's states during a fully presented race, then replays the recorded input in a
// simulation without presentation and compares them, to show that the presentation does not
// influence the race.
TEST_F(EffectJourney, ARaceWithAllItsPresentationHasTheStatesOfABareSimulation) {
    ChooseGhost("cbca9719-c378-5209-8763-fa0a24f29e01");
    game.StartRace();
    std::map<int, SimulationState> seen;
    game.SkiUntil(
        [&] {
            // Keyed by the step counter, as a frame need not match one step; a counter seen twice
            // keeps its latest state.
            seen[game.Host().GetSimulationData().PhysicsStepCounter] = game.Skier();
            return game.Skier().HasFinished();
        },
        "the finish");
    ASSERT_GT(seen.size(), 3000u);

    const RaceGameData& record = game.Host().PlayerRaceData();
    LoadedTrack track = LoadShippedTrack(test::InstalledDataFolder() / "content", TrackName);
    vellora::Run bare(track, record.SkiSettings);
    for (const auto& [steps, state] : seen) {
        // The map is sorted, so the bare run only ever moves forward. If states were seen at steps
        // 2 and 5, it takes the inputs 0 and 1, compares, then 2, 3 and 4, and compares again.
        while (bare.Record().KeyEvents.Count() < steps) {
            bare.Step(record.Round.KeyEvents.GetSimulationInput(bare.Record().KeyEvents.Count()));
        }
        // Stops at the first difference, since the states after it would differ as a consequence.
        ASSERT_EQ(bare.Frame(), state) << "after step " << steps;
    }

    game.Wait(2.0);
    EXPECT_EQ(ParticlesIn(game.GetWorld().Find("Confetti")), 0u) << "the ghost won";
    EXPECT_FALSE(Ghost().IsActiveInHierarchy()) << "it would stand in the finish camera's way";
}

TEST_F(EffectJourney, TheConfettiGoesByTheResultNotByWhoCrossedTheLineFirst) {
    ChooseGhost("cbca9719-c378-5209-8763-fa0a24f29e01", false);
    game.StartRace();
    // Straight down, past a gate.
    game.WaitUntil([&] { return game.Skier().MissedFlagCount() > 0; }, "a missed gate");
    // Brings the player over the line ahead of the slow ghost, but with the missed gate on the
    // record.
    game.Host().WarpToFinishLine();
    game.WaitForPhase(Phases::Race::RaceFinished);
    // These two make sure of the situation under test: the player is first over the line, and yet
    // has the worse result.
    ASSERT_FALSE(game.Host().GetCurrentSkierData(true).HasFinished());
    ASSERT_LT(game.Host().GhostData->Result().MissedFlagCount, game.Skier().MissedFlagCount());
    game.Wait(2.0);
    EXPECT_EQ(ParticlesIn(game.GetWorld().Find("Confetti")), 0u);
    EXPECT_FALSE(VsGetHasPlayerWon::Read());
}

TEST_F(EffectJourney, TrailsAreCutAtARespawnARewindAndARestart) {
    // Watches 20 frames, since the stretched piece could appear a little after the jump in place.
    const auto expectCut = [&](const char* after) {
        for (int frame = 0; frame < 20; ++frame) {
            game.Step();
            ASSERT_LT(LongestEdge(Player()), 4.0f) << after;
        }
    };
    game.StartRace();
    game.SkiFor(100);
    // Proves that a trail is being drawn at all; without one the edge is 0 and the upper bounds
    // would hold for nothing.
    EXPECT_GT(LongestEdge(Player()), 0.2f);

    game.Crash();
    game.Wait(0.2);
    EXPECT_GT(ParticlesIn(Player().Find("Crash Cloud")), 0u);
    game.WaitUntil([&] { return game.Host().IsRewinding(); }, "the rewind");
    expectCut("a rewind");
    const engine::Ref rewindTrail = *game.GetWorld().FindComponent<RewindTrailRenderer>();
    EXPECT_TRUE(rewindTrail->Object().Get<engine::LineRenderer>()->IsEnabled());
    // The two ways out of a rewind treat its trail differently: "Continue" lets it fade, "Respawn"
    // hides it at once.
    game.Tap("Continue");
    game.WaitForPhase(Phases::Race::CoreLoop);
    EXPECT_EQ(rewindTrail->GetState(), RewindTrailRenderer::State::FadingOut);

    game.Crash();
    game.WaitForPhase(Phases::Race::Rewind);
    game.Tap("Respawn");
    EXPECT_EQ(rewindTrail->GetState(), RewindTrailRenderer::State::Invisible);
    expectCut("a respawn");

    game.WaitForPhase(Phases::Race::CoreLoop);
    game.SkiFor(30);
    game.Host().GetRaceHandler().RestartRace(HostGameManager::RestartMode::SkipIntro);
    expectCut("a restart");
}

TEST_F(EffectJourney, TheGhostFadesNearThePlayerWearsTheDefaultForAnUnknownTrailAndObeysTheSetting) {
    ChooseGhost("00000000-0000-0000-0000-000000000000");
    game.StartRace();
    const auto& renderer = game.GetWorld().Use<engine::Renderer>();
    const auto gap = [&] {
        return glm::distance(Player().GetTransform().Position(), Ghost().GetTransform().Position());
    };
    // Gives -1 when the camera's mask leaves out the ghost's layer, which keeps an undrawn ghost
    // apart from one drawn with an opacity of 0.
    const auto opacity = [&] {
        const bool isDrawn = renderer.MainCamera()->CullingMask & engine::MaskOf(SceneLayer::GhostVisualization);
        return isDrawn ? renderer.Globals.GetFloat("_PlayerDistance") : -1.0f;
    };
    ASSERT_LT(gap(), 2.0f);
    EXPECT_EQ(opacity(), -1.0f);
    // The ghost is hidden below 2 metres, about half there past 3.5 and whole past 6.
    game.SkiUntil([&] { return gap() > 3.5f; }, "a gap");
    EXPECT_NEAR(opacity(), 0.5f, 0.2f);
    game.SkiUntil([&] { return gap() > 6.0f; }, "a wide gap");
    EXPECT_EQ(opacity(), 1.0f);
    // The ghost is the fastest challenger, so the player's lead is negative.
    EXPECT_LT(VsGetSimulationStateLeadInSplineDistance().Read(), 0.0f);

    EXPECT_EQ(Ghost().GetInChildren<SkierAssembler>()->Trail->GUID,
              Player().GetInChildren<SkierAssembler>()->Trail->GUID);
    for (const bool show : {false, true}) {
        game.Root().SettingsManager->ShowOpponentTrail.SetValue(show);
        // Raised by hand so that the ghost's parts take up the changed setting; the 15 frames
        // after it give the trail time to grow or vanish.
        Ghost().GetInChildren<SkierAssembler>()->OnPartsChanged.Raise();
        game.SkiFor(15);
        EXPECT_EQ(LongestEdge(Ghost()) > 0.0f, show);
        EXPECT_LT(LongestEdge(Ghost()), 4.0f);
        EXPECT_GT(LongestEdge(Player()), 0.0f);
    }
}

TEST_F(EffectJourney, BrakingThrowsSprayThatAPauseFreezes) {
    game.StartRace();
    game.SkiFor(60);
    const auto& spray = *Player().Find("Spray")->Get<engine::ParticleSystem>();
    game.HoldKey(engine::Key::Down);
    game.Wait(0.5);
    // Also makes sure that `back()` below has a particle to return.
    ASSERT_GT(spray.Particles().size(), 20u);
    game.Host().GetRaceHandler().PauseRace();
    // Must be a copy: a reference would follow the particle and equal itself.
    const engine::Vector3 place = spray.Particles().back().Position;
    game.Wait(1.0);
    EXPECT_EQ(spray.Particles().back().Position, place);
}

TEST_F(EffectJourney, GraphsFollowTheRaceAndCelebrateACleanFinish) {
    // The graph sets the camera's field of view to the split's time in milliseconds, an absurd
    // angle but one that shows exactly which event arrived.
    game.GetWorld().Permanent().Add<engine::ScriptMachine>(engine::ScriptGraph::Parse(R"(
        split = { unit = "On Checkpoint" }
        camera = { unit = "Get Player Camera" }
        zoom.unit = "Set Camera FOV"
        zoom.inputTrigger.from = "split.trigger"
        zoom.CamrigCamera.from = "camera.Camera"
        zoom.Fov.from = "split.TimeMilliseconds")"),
                                                           RaceUnitLibrary());
    game.StartRace();
    int splits = 0;
    const Connection checked =
        game.Host().GetEventDelegates(false).OnCheckpoint.Subscribe([&](const CheckpointEvent& split) {
            // Holds only if the graph has handled the same checkpoint before this subscriber runs.
            EXPECT_EQ(VsGetPlayerCamera::Read()->FieldOfView, static_cast<float>(split.Time.TotalMilliseconds));
            // Signed, and counted after this split. With three checkpoints it runs 2, 1, 0: at 1
            // the next one is the last, and at 0 the progress reads 1, while at the others it has
            // just begun again at 0.
            const auto ahead = std::ssize(game.Host().GetParameters().TrackCheckpoints) - ++splits;
            EXPECT_EQ(VsGetSimulationStateIsNextCheckpointLast().Read(), ahead == 1);
            EXPECT_NEAR(VsGetSimulationStateCheckpointProgress().Read(), ahead == 0 ? 1.0f : 0.0f, 0.01f);
        });
    EXPECT_EQ(ParticlesIn(game.GetWorld().Find("Celebration")), 0u);
    game.SkiToFinish();
    EXPECT_GT(splits, 1);

    VsGetSimulationStateSplineDistance distance;
    const float metres = distance.Read();
    // Unit 1 gives the distance as a share of the last checkpoint's, and a unit without a meaning,
    // such as 2, throws.
    distance.DistanceUnit.Assign(1.0);
    EXPECT_NEAR(distance.Read(), metres / game.Host().GetParameters().TrackCheckpoints.back().Float(), 1e-5f);
    distance.DistanceUnit.Assign(2.0);
    EXPECT_THROW(distance.Read(), std::invalid_argument);

    game.Wait(2.0);
    EXPECT_GT(ParticlesIn(game.GetWorld().Find("Confetti")), 100u);
    EXPECT_GT(ParticlesIn(game.GetWorld().Find("Fountains")), 0u);
}

TEST(EffectPicture, AFallAmongTheFirsLeavesTheSkierInSightWithNoFirInStripes) {
    test::TemporaryFolder home;
    test::Journey game(home.Path(), {.Drawing = true});
    game.EnterTrack("Larchmeadow");
    game.StartRace();
    // Straight on in a tuck, off the piste and into the firs, as on a first run.
    game.HoldKey(engine::Key::Up);
    // The crash depends on the course, so its moment is awaited and not timed.
    game.WaitUntil([&] { return game.Skier().SkierStatus == SkierStatus::CRASHING; }, "a crash", 60);
    game.ReleaseKey(engine::Key::Up);
    // A reference to the renderer's own values, so that a change takes effect in the next
    // screenshot.
    engine::PropertyBlock& globals = game.GetWorld().Use<engine::Renderer>().Globals;
    // The body as it lands beyond the skis behind a fir, and the rewind that passes the firs.
    for (const double wait : {0.3, 1.7}) {
        // The waits add up: the second picture comes about 2 seconds after the crash.
        game.Wait(wait);
        const engine::Image picture = game.Screenshot();
        EXPECT_GT(SuitPixels(picture), 600) << wait;
        EXPECT_LT(StripedShare(picture), 0.005f) << wait;
        // The same frame with the firs whole: the cut frays out into them, with no clean circle for an edge.
        globals.SetFloat("_SightClearing", 0.0f);
        const engine::Image uncut = game.Screenshot();
        // Put back before the next round, whose first picture needs the clearing again.
        globals.SetFloat("_SightClearing", 1.0f);
        EXPECT_GT(LoneClearedShare(picture, uncut), 0.002f) << wait;
    }
}

} // namespace
} // namespace vellora
