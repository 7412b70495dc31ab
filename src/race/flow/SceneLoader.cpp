#include "race/flow/SceneLoader.h"

#include "engine/scene/World.h"
#include "framework/GlobalData.h"
#include "framework/util/Memory.h"
#include "race/flow/CleanupCallbacks.h"
#include "services/analytics/AllEvents.h"

#include <chrono>

namespace vellora {

SceneLoader::SceneLoader(engine::World& world, GlobalData& globalData)
    : world(world), globalData(globalData), tasks(world.GetScheduler()) {}

void SceneLoader::LoadTrackAsync(const TrackIdentifier& track, LoadCallback onLoadFinished) {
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
        tasks.Start(Unload(std::exchange(currentTrack, nullptr)));
    }
}

std::optional<float> SceneLoader::LoadProgress() const {
    // A scene is built within one frame, so nothing lies between waiting for it and having it.
    return loading ? std::optional(0.0f) : std::nullopt;
}

engine::Task<> SceneLoader::Load(std::string address, LoadCallback onLoadFinished) {
    const auto began = std::chrono::steady_clock::now();
    const auto request = world.Scenes().Load(address);
    const engine::Ref<engine::SceneObject> scene = co_await request;
    loading.reset();
    lastLoadtimeMilliseconds =
        static_cast<int>((std::chrono::steady_clock::now() - began) / std::chrono::milliseconds(1));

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
    const std::string name = scene->Name();
    world.Shared<CleanupCallbacks>().TriggerPreTrackUnload();
    const auto request = world.Scenes().Unload(scene);
    co_await request;
    world.Shared<CleanupCallbacks>().TriggerPostTrackUnload();
    AllEvents::LevelEnd.Trigger(name);
    Memory::FreeMemory();
}

} // namespace vellora
