#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/tracks/TrackList.h"

namespace vellora {

class GlobalData;

struct TrackLoadResult {
    /// The scene's root.
    engine::Ref<engine::SceneObject> LoadedTrack;
    bool WasSuccessful = false;
    int LoadTimeMilliseconds = 0;
};

/// Loads one track scene at a time beside the permanent one.
class SceneLoader {
public:
    using LoadCallback = std::function<void(const TrackLoadResult&)>;

    SceneLoader(engine::World& world, GlobalData& globalData);

    /// Also posts the identifier to the global data store. While a load is under way, the request is dropped and
    /// `onLoadFinished` never runs; otherwise it runs in a later frame, and what it captures must last until then.
    void LoadTrackAsync(const TrackIdentifier& track, LoadCallback onLoadFinished = {});
    /// A load that is asked for next comes after the unload.
    void UnloadCurrentTrackAsync();
    void GoToMainMenu() { UnloadCurrentTrackAsync(); }

    /// These two give none while no load is under way.
    const std::optional<TrackIdentifier>& CurrentlyLoadingtrackIndentifier() const { return loading; }
    std::optional<float> LoadProgress() const;
    int LastLoadtimeMilliseconds() const { return lastLoadtimeMilliseconds; }

    /// Real seconds between a request and the building of the scene. That takes one long frame, so the loading screen
    /// must have arrived by then.
    float LeadInSeconds = 0;

private:
    engine::Task<> Load(std::string address, LoadCallback onLoadFinished);
    engine::Task<> LeadIn();
    engine::Task<> Unload(engine::Ref<engine::SceneObject> scene);

    engine::World& world;
    GlobalData& globalData;
    std::optional<TrackIdentifier> loading;
    float leadInShare = 0;
    engine::Ref<engine::SceneObject> currentTrack;
    int lastLoadtimeMilliseconds = 0;
    engine::TaskScope tasks;
};

} // namespace vellora
