/*
 * Loads and unloads tracks as tasks that run over several frames, with one load at a time. A load
 * waits out a lead-in, frees memory, builds the scene and then reports to its callback. An unload
 * runs the cleanup callbacks before and after the scene goes.
 */
#include "race/flow/SceneLoader.h"

#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/tasks/Waits.h"
#include "framework/GlobalData.h"
#include "framework/util/Memory.h"
#include "race/flow/CleanupCallbacks.h"
#include "services/analytics/AllEvents.h"

#include <chrono>

namespace vellora {

SceneLoader::SceneLoader(engine::World& world, GlobalData& globalData)
    : world(world), globalData(globalData), tasks(world.GetScheduler()) {}

void SceneLoader::LoadTrackAsync(const TrackIdentifier& track, LoadCallback onLoadFinished) {
    // A request made during a load is dropped, and its callback is never called.
    if (loading) {
        return;
    }
    loading = track;
    tasks.Start(Load(track.TrackReference, std::move(onLoadFinished)));
    Memory::FreeMemory();
    globalData.Post(track);
}

void SceneLoader::UnloadCurrentTrackAsync() {
    if (currentTrack) {
        // Emptying currentTrack at once makes a second call do nothing, while the task keeps its
        // own reference to the scene.
        tasks.Start(Unload(std::exchange(currentTrack, nullptr)));
    }
}

std::optional<float> SceneLoader::LoadProgress() const {
    // A scene is built within one frame, so nothing lies between the end of the lead-in and having it.
    constexpr float BeforeBuilding = 0.7f;
    // Halfway through the lead-in this gives 0.35. It stays at 0.7 while the scene is built.
    return loading ? std::optional(leadInShare * BeforeBuilding) : std::nullopt;
}

engine::Task<> SceneLoader::LeadIn() {
    leadInShare = 0;
    // A lead-in of zero or less skips the loop, and with it the division. At 2 seconds, a frame of
    // 0.5 adds a quarter.
    while (LeadInSeconds > 0 && leadInShare < 1) {
        co_await engine::NextFrame();
        leadInShare = engine::MoveTowards(leadInShare, 1, world.GetTime().RealDelta / LeadInSeconds);
    }
}

engine::Task<> SceneLoader::Load(std::string address, LoadCallback onLoadFinished) {
    co_await LeadIn();
    // The menus' mountain has gone while the screen was covered, and what it left is given back before the track's is
    // painted.
    const engine::Renderer* renderer = world.TryUse<engine::Renderer>();
    if (engine::Graphics* graphics = renderer ? renderer->GetGraphics() : nullptr) {
        graphics->ReleaseUnused();
    }
    Memory::FreeMemory();
    // Timing starts after the lead-in, so the reported load time leaves that wait out.
    const auto began = std::chrono::steady_clock::now();
    const auto request = world.Scenes().Load(address);
    const engine::Ref<engine::SceneObject> scene = co_await request;
    // Cleared whether or not the scene was built, and before the callback, which may therefore
    // start another load.
    loading.reset();
    lastLoadtimeMilliseconds =
        static_cast<int>((std::chrono::steady_clock::now() - began) / std::chrono::milliseconds(1));

    // Stays at its defaults when no scene came back; the callback is still told.
    TrackLoadResult result;
    if (scene) {
        currentTrack = scene;
        AllEvents::LevelStart.Trigger(scene->Name());
        result = {scene, true, lastLoadtimeMilliseconds};
    }
    if (onLoadFinished) {
        onLoadFinished(result);
    }
}

engine::Task<> SceneLoader::Unload(engine::Ref<engine::SceneObject> scene) {
    // Read now, because the name is needed for the event after the scene has been unloaded.
    const std::string name = scene->Name();
    world.Shared<CleanupCallbacks>().TriggerPreTrackUnload();
    const auto request = world.Scenes().Unload(scene);
    co_await request;
    world.Shared<CleanupCallbacks>().TriggerPostTrackUnload();
    AllEvents::LevelEnd.Trigger(name);
    Memory::FreeMemory();
}

} // namespace vellora
