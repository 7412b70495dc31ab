/*
 * Runs whole races on the rig and checks how the host, the race flow and the phases fit together.
 * The usual path is Load, perhaps ChooseGhost, then Start and Finish; the host exists only after
 * Load, so HostSetup is changed before it and the ghost is set after it. World.Advance runs a
 * frame with the flow in it, while Host->SingleStep moves the simulation alone, and some tests use
 * that gap to get a crash which the flow has not noticed.
 */
#include "framework/phases/Phases.h"
#include "framework/tracks/resources/Storage.h"
#include "framework/tracks/resources/TrackResourceResolver.h"
#include "race/RaceRig.h"
#include "support/TestFolders.h"
#include "track/TrackFiles.h"

#include <gmock/gmock.h>

namespace vellora {
namespace {

using namespace testing;
using enum SimulationStatus;
using enum HostGameManager::RestartMode;

struct RaceHostTest : Test, test::RaceRig {
    int StepCounter() const { return Host->GetSimulationData().PhysicsStepCounter; }
    const RaceGameDataSingleRound& Round() const { return Host->PlayerRaceData().Round; }
    SimulationState Player() const { return Host->GetCurrentPlayerData(); }

    void ChooseGhost(RaceResult result = {{1}}) {
        auto ghost = std::make_shared<GhostDataPair>();
        ghost->RaceData = RaceGameData({}, SkiSettings(SkiSettings::Preset::EXTREME));
        ghost->RaceData.Round.Result = result;
        Host->GhostData = ghost;
    }

    void Press(engine::Key key) {
        // Both events are posted before the world advances, so the key is pressed and let go in
        // one tap. The 0.1 seconds, about six steps, let the phase change that follows go through.
        Keys.Post(engine::KeyEvent{key, true});
        Keys.Post(engine::KeyEvent{key, false});
        World.AdvanceBy(0.1);
    }

    void Finish() {
        Host->WarpToFinishLine();
        RunUntil([&] { return Host->Status() == Finished; });
        // The loop ends as soon as the host's status turns; this further frame lets the flow react
        // and enter its own phase.
        World.Advance();
    }
};

TEST_F(RaceHostTest, ARaceBeginsInSlowMotionWithASecondThatIsNotSimulated) {
    Load();
    EXPECT_TRUE(Root.IsCurrentPhase(Phases::Race::PreRace));
    EXPECT_EQ(Scene.Find("Camera")->Parent()->Name(), "StartCam");
    Flow->RestartRace(ShowIntro);
    Flow->StartRace(false);
    EXPECT_EQ(Scene.Find("Camera")->Parent(), &Scene);

    World.AdvanceBy(1.95);
    EXPECT_EQ(StepCounter(), 0);
    EXPECT_EQ(Round().KeyEvents.Count(), 1);
    EXPECT_EQ(Host->FrameCount(), 2);
    // Now 3.00 seconds have passed in all, but only about 60 steps, which is one second's worth,
    // so stepping began near 2.00.
    World.AdvanceBy(1.05);
    EXPECT_NEAR(StepCounter(), 60, 1);
    EXPECT_THAT(Errors.Lines(), IsEmpty());
}

TEST_F(RaceHostTest, TheStatusEventSeesTheOldStatusAndTheNewSkis) {
    Load();
    ChooseGhost();
    Root.Config.ShouldUseGhostAsInput.SetBoolValue(true);
    int events = 0;
    const Connection listener = Host->OnStatusChange.Subscribe([&](SimulationStatus old, SimulationStatus) {
        ++events;
        EXPECT_EQ(Host->Status(), old);
        EXPECT_EQ(Host->PlayerRaceData().SkiSettings, Host->GhostData->RaceData.SkiSettings);
    });
    Host->StartRace(false);
    // The race is already running, so this must not raise the event a second time.
    Host->ResumeGame();
    EXPECT_EQ(events, 1);
}

TEST_F(RaceHostTest, ARewindDropsThePreviewedFramesWhileTheClockAndTheGhostRunOn) {
    Load();
    ChooseGhost();
    Start();
    // No rewind is open while the race runs, so the call is refused with one error line.
    Host->CommitRewind();
    EXPECT_THAT(Errors.Lines(), ElementsAre(EndsWith("Current Status Running")));
    StepIntoCrash();
    World.AdvanceBy(0.1);
    ASSERT_TRUE(Root.IsCurrentPhase(Phases::Race::Rewind));

    const int step = StepCounter(), frames = Host->FrameCount();
    const SimulationState ghost = Host->GetCurrentGhostData();
    Host->RewindTo(F64::FromInt(40));
    World.AdvanceBy(1);
    const SimulationState previewed = Player();
    Host->CommitRewind();
    Host->SingleStep();
    // The rewind is stored in the input of the step that follows it. It drops 25 frames and the
    // step adds one, so 100 frames would become 76, while the step counter just moves on by one
    // and the ghost keeps its state.
    EXPECT_EQ(Round().KeyEvents.GetSimulationInput(step).RewindFrames, 25);
    EXPECT_EQ(Host->FrameCount(), frames - 25 + 1);
    EXPECT_EQ(Host->GetPreviousPlayerData(), previewed);
    EXPECT_EQ(Host->GetPreviousGhostData(), ghost);
    EXPECT_EQ(StepCounter(), step + 1);
}

TEST_F(RaceHostTest, ARestartLeavesNothingOfACrashThatWasNotSeenYet) {
    Load();
    Start();
    StepIntoCrash();
    const std::string firstRace = Host->RaceSessionId();
    Flow->RestartRace(SkipIntro);
    // Waiting for RaceStarting first keeps the CoreLoop phase of the first race from satisfying
    // the second wait.
    RunUntil([&] { return Root.IsCurrentPhase(Phases::Race::RaceStarting); });
    RunUntil([&] { return Root.IsCurrentPhase(Phases::Race::CoreLoop); });
    EXPECT_EQ(Round().Crashes, 0);
    EXPECT_NE(Host->RaceSessionId(), firstRace);
}

TEST_F(RaceHostTest, ACrashHiddenByAPauseIsRewoundOnce) {
    Load();
    Start();
    StepIntoCrash();
    Flow->PauseRace();
    Flow->ResumeRace(RaceHandler::ResumeMode::Countdown);
    World.Advance();
    EXPECT_TRUE(Root.IsCurrentPhase(Phases::Race::Rewind));

    Flow->Respawn();
    World.Advance();
    Flow->FinishCountdown();
    // If the crash were still pending, these frames would take the flow back to Rewind.
    World.AdvanceBy(0.2);
    EXPECT_TRUE(Root.IsCurrentPhase(Phases::Race::CoreLoop));
    EXPECT_EQ(Host->Status(), Running);
}

TEST_F(RaceHostTest, WithoutAStartCameraRacesStartAtOnceWithOneGhost) {
    Load(false);
    EXPECT_EQ(Host->Status(), Running);
    ChooseGhost();
    Flow->RestartRace(SkipIntro);
    // One race started in Load and another on the restart; a ghost skier left over from an earlier
    // start would raise this count.
    EXPECT_EQ(CountObjects("SkierGhost"), 1u);
}

TEST_F(RaceHostTest, OnlyABetterResultThanTheGhostsIsPostedAsAWin) {
    using enum SimulationManager::RaceResultType;
    Load();
    Start();
    EXPECT_EQ(Host->GetRaceResult(), std::nullopt);
    Finish();
    EXPECT_EQ(Host->GetRaceResult(), NoOpponent);
    EXPECT_FALSE(Root.GlobalData.Peek<bool>(GlobalData::HasPlayerWonKey));
    EXPECT_TRUE(Root.IsCurrentPhase(Phases::Race::RaceFinished));

    const RaceResult own = Round().Result;
    // A run repeats exactly, so the first result is the measure for the later ones: an equal
    // result ties, a ghost that is one unit of time faster wins, and a ghost with a time of 1
    // still loses because of the 1 in its second field.
    const std::pair<RaceResult, SimulationManager::RaceResultType> ghosts[] = {
        {own, Tied}, {{own.Time - Racetime{1}}, Lost}, {{{1}, 1}, Won}};
    for (const auto& [result, outcome] : ghosts) {
        Press(engine::Key::R);
        ASSERT_TRUE(Root.IsCurrentPhase(Phases::Race::PreRace));
        ChooseGhost(result);
        Start();
        Finish();
        EXPECT_EQ(Host->GetRaceResult(), outcome);
        EXPECT_EQ(Root.GlobalData.Peek<bool>(GlobalData::HasPlayerWonKey), outcome == Won);
    }
}

TEST_F(RaceHostTest, TheKeysRestartAndChangeTheCamera) {
    Load();
    Press(engine::Key::R);
    EXPECT_TRUE(Root.IsCurrentPhase(Phases::Race::RaceStarting));
    const IRaceCameras& cameras = *Host->GetHostGameManager().RaceCameras();
    // While the race is starting the key has no effect; 3 seconds later the race is under way and
    // the same key switches the camera.
    Press(engine::Key::C);
    EXPECT_EQ(cameras.CurrentCameraType(), CameraType::CAM_THIRD_PERSON);
    World.AdvanceBy(3);
    Press(engine::Key::C);
    EXPECT_EQ(cameras.CurrentCameraType(), CameraType::CAM_FIRST_PERSON);
}

TEST_F(RaceHostTest, WarpsStopAtTheLastGateAndNeedACheckpoint) {
    // Has to come before Load, which builds the host from HostSetup.
    HostSetup.Track.Checkpoints.clear();
    Load();
    Start();
    const SimulationState before = Player();
    Host->WarpToFinishLine();
    EXPECT_EQ(Player(), before);

    const auto& gates = *Host->GetParameters().FlagPairs;
    // Warps once more than there are gates: with 10 gates, the eleventh warp must leave the index
    // at 9.
    for (std::size_t warp = 0; warp <= gates.size(); ++warp) {
        Host->WarpToNextGate();
    }
    EXPECT_EQ(Player().CurrentFlagPair, std::ssize(gates) - 1);
    EXPECT_NEAR(Player().Speed().Float(), 20, 0.01f);
}

TEST_F(RaceHostTest, GatesThatDoNotLoadLeaveARaceWithoutAny) {
    using namespace VersionedResources;
    // Hands out empty data for the gates and passes every other resource through, so the rest of
    // the track still loads.
    struct WithoutGates : Storage {
        using Storage::Storage;
        Bytes ReadContainer(const Resource& resource) const override {
            return resource.Kind.ends_with(PhysicFlags::FileName) ? Bytes() : Storage::ReadContainer(resource);
        }
    };
    Manager resources(std::make_unique<WithoutGates>(test::InstalledDataFolder() / "content"),
                      std::make_unique<TrackResourceResolver>(Tracks.AsTracks()));
    // Provided before Load, since the host sets itself up there and needs these resources in place
    // of the rig's own.
    World.Provide(resources);
    Load();
    ASSERT_EQ(Host->Status(), Initialized);
    EXPECT_FALSE(Host->GetParameters().FlagPairs);
    Start();
    const SimulationState before = Player();
    Host->WarpToNextGate();
    EXPECT_EQ(Player(), before);
    Host->Respawn();
    Finish();
    EXPECT_THAT(Errors.Lines(), IsEmpty());
}

TEST_F(RaceHostTest, AHostThatCannotSetUpSaysSoOnceAndDoesNothing) {
    const SimulationManager::Setup sound = HostSetup;
    // In turn: an unknown track, no player template at all, and a template that runs but adds no
    // skier view to its object.
    const std::function<void()> faults[] = {[&] { HostSetup.Track.TrackName = "Nowhere"; },
                                            [&] { HostSetup.PlayerSkierTemplate = {}; },
                                            [&] { HostSetup.PlayerSkierTemplate = [](engine::SceneObject&) {}; }};
    for (const auto& spoil : faults) {
        // Each fault starts from the intact setup, and Load puts a new Flow and Host in place, so
        // the faults do not add up.
        HostSetup = sound;
        spoil();
        Errors.Clear();
        Load();
        Flow->StartRace(false);
        Host->StartRace(false);
        Host->Respawn();
        Press(engine::Key::R);
        EXPECT_EQ(Host->Status(), Uninitialized);
        EXPECT_EQ(SimulationManager::Instance(), nullptr);
        // All the calls above together give one line, so those made on a host that failed to set
        // up have to stay silent.
        EXPECT_THAT(Errors.Lines(), SizeIs(1));
    }
}

TEST_F(RaceHostTest, AGhostWithoutATemplateRacesUnseen) {
    HostSetup.GhostSkierTemplate = {};
    Load();
    ChooseGhost();
    Start();
    // No object is built for the ghost, but its simulation still runs beside the player's.
    EXPECT_EQ(Host->GhostSkier(), nullptr);
    EXPECT_TRUE(Host->IsGhostAvailable());
    EXPECT_EQ(Host->GetCurrentGhostData().SkierStatus, SkierStatus::RACING);
}

} // namespace
} // namespace vellora
