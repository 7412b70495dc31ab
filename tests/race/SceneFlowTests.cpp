/*
 * Covers what surrounds a race: loading and unloading track scenes, remembering an interrupted
 * race from one launch to the next, and pushing props about. The loader works over several frames,
 * so its test collects callbacks in a list and compares their order at the end. The interruption
 * tests imitate a new launch by building new Systems and a new manager over preferences that
 * outlive them, in memory or in a file.
 */
#include "base/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/World.h"
#include "framework/Systems.h"
#include "framework/phases/Phases.h"
#include "race/flow/CleanupCallbacks.h"
#include "race/flow/InterruptionManager.h"
#include "race/flow/SceneLoader.h"
#include "race/props/ForceApplier.h"
#include "race/props/PhysicsToggler.h"
#include "support/ErrorCapture.h"
#include "support/TestFolders.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace vellora {
namespace {

using testing::ElementsAre;

TEST(SceneLoader, LoadsOneTrackAtATimeAndCleansUpOnce) {
    engine::World world;
    GlobalData data;
    SceneLoader loader(world, data);
    world.Scenes().Register("a", [](engine::SceneObject&) {});
    std::vector<std::string> heard;
    const auto load = [&](const std::string& name) {
        loader.LoadTrackAsync({.TrackReference = name, .TrackName = name},
                              [&heard, name](const TrackLoadResult& result) {
                                  heard.push_back(name + (result.WasSuccessful ? " loaded" : " failed"));
                              });
    };
    auto& cleanup = world.Shared<CleanupCallbacks>();
    cleanup.PreTrackUnload.Subscribe([&] { heard.push_back("before"); }).Detach();
    cleanup.PostTrackUnload.Subscribe([&] { heard.push_back("after"); }).Detach();

    load("a");
    // The first load is still under way, so this one is dropped: its callback is never heard and
    // the posted track stays "a".
    load("dropped");
    EXPECT_EQ(data.Peek<TrackIdentifier>().TrackName, "a");
    for (const char* next : {"a", "unknown"}) {
        world.AdvanceBy(0.1);
        // The unload and the next load are requested together, with no frame between them. The
        // loader has to finish the first before the second, which the order in heard shows.
        loader.UnloadCurrentTrackAsync();
        load(next);
    }
    world.AdvanceBy(0.1);
    // Two tracks are unloaded, yet "before" and "after" appear once: a subscription is spent by
    // the first unload. No scene is registered as "unknown", so that load calls back with a
    // failure.
    EXPECT_THAT(heard, ElementsAre("a loaded", "before", "after", "a loaded", "unknown failed"));
    EXPECT_EQ(world.Roots().size(), 1u);
    EXPECT_FALSE(loader.LoadProgress());
}

TEST(InterruptionManager, TellsOfAnInterruptedRaceAtTheNextStartOnly) {
    engine::Preferences preferences;
    // Text that is no known state must read as no interruption.
    preferences.SetString(InterruptionManager::LastInterruptionStateKey, "garbage");
    std::vector<bool> told;
    // Each launch has new Systems and a new manager but the same preferences. Launch 0 leaves Race
    // behind, launch 1 tells of it and uses it up, and launch 2 finds nothing to tell.
    for (int launch = 0; launch < 3; ++launch) {
        Systems root;
        root.UpdatePhases();
        InterruptionManager manager(preferences, root, Phases::Popup::InterruptedRace, Phases::Popup::News);
        manager.Initialize();
        told.push_back(root.IsCurrentPhase(Phases::Popup::InterruptedRace));
        if (launch == 0) {
            manager.SetCurrentInterruptionState(InterruptionState::Race);
        }
    }
    EXPECT_THAT(told, ElementsAre(false, true, false));
}

/// The older copy of the preferences, saved as the race ended, still says that it is under way: a damaged file
/// whose own state is lost must not make a finished race an interrupted one. One whose state is whole still tells.
TEST(InterruptionManager, BelievesNoStateThatADamagedFileLostButTheOlderCopyHeld) {
    for (const InterruptionState last : {InterruptionState::None, InterruptionState::Race}) {
        const test::TemporaryFolder home;
        const std::filesystem::path file = home.Path() / "preferences";
        {
            engine::Preferences preferences(file);
            Systems root;
            InterruptionManager manager(preferences, root, Phases::Popup::InterruptedRace, Phases::Popup::News);
            manager.SetCurrentInterruptionState(InterruptionState::Race);
            // The cut below relies on this key standing after the state in the file, so that
            // cutting there leaves the state whole.
            preferences.SetString("Zzz", "the results");
            preferences.Save();
            manager.SetCurrentInterruptionState(last);
        }
        const auto text = ReadFile(file).value();
        // In the file the key has an "s" in front. For None the cut falls before the state and
        // removes it, so no popup may appear although the older copy says Race; for Race it falls
        // behind the state, which is still read and brings the popup.
        const std::string_view cutAt = last == InterruptionState::None ? "sLastInterruptionState" : "sZzz";
        const auto cut = std::string_view(reinterpret_cast<const char*>(text.data()), text.size()).find(cutAt);
        std::filesystem::resize_file(file, cut);

        // Takes up errors reported while the damaged file is opened; the test does not compare
        // them.
        const test::ErrorCapture damage;
        engine::Preferences preferences(file);
        Systems root;
        root.UpdatePhases();
        InterruptionManager(preferences, root, Phases::Popup::InterruptedRace, Phases::Popup::News).Initialize();
        EXPECT_EQ(root.IsCurrentPhase(Phases::Popup::InterruptedRace), last == InterruptionState::Race);
    }
}

TEST(Props, MoveOnlyWhilePhysicsIsOnAndTorquesIgnoreTheFactor) {
    engine::World world;
    engine::SceneObject& props = world.Permanent().CreateChild("Props");
    auto& body = props.CreateChild("Sign").Add<engine::RigidBody>();
    body.GetTransform().SetRotation(engine::AngleAxis(90, engine::Axis::Up));
    auto& toggler = props.Add<PhysicsToggler>(false);
    const auto& applier =
        props.Add<ForceApplier>(std::vector<ForceApplier::Force>{{.Target = body, .Vector = engine::Axis::Forward},
                                                                 {.Target = body,
                                                                  .Vector = engine::Axis::Up,
                                                                  .ForceMode = engine::ForceMode::VelocityChange,
                                                                  .IsTorqueForce = true}},
                                2.0f);
    // Physics is still off, so this call must leave no trace; otherwise the velocity checked below
    // would be far more than 6.
    applier.ApplyForces(100);
    toggler.SetPhysicsEnabled(true);
    applier.ApplyForces(3);
    // The factor 2 times the 3 passed in gives 6, and the turn of 90 degrees about Up points the
    // body's forward along x. The torque stays at 1, scaled by neither number.
    EXPECT_NEAR(body.Velocity.x, 6, 1e-4f);
    EXPECT_NEAR(body.AngularVelocity.y, 1, 1e-4f);
}

} // namespace
} // namespace vellora
