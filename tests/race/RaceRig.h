#pragma once

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "framework/Systems.h"
#include "framework/settings/SettingsManager.h"
#include "framework/tracks/TrackList.h"
#include "framework/tracks/resources/Manager.h"
#include "race/RaceHandler.h"
#include "race/SimulationManager.h"
#include "support/ErrorCapture.h"
#include "support/TestFolders.h"

namespace vellora::test {

/// A race on a shipped track, with skiers and cameras that show nothing and without any screen.
struct RaceRig {
    RaceRig();

    /// The host sets itself up in the frame that this runs.
    void Load(bool withStartCam = true);
    /// Starts the race and runs until the skier is in control.
    void Start();
    void RunUntil(const std::function<bool()>& condition);
    /// Lets the skier run straight on until he falls, and stops before the race flow has seen it.
    void StepIntoCrash();
    std::size_t CountObjects(std::string_view name) const;

    Systems Root;
    engine::Preferences Store;
    SettingsManager Settings{Store};
    engine::Input Keys;
    TrackList Tracks = TrackList::Shipped(InstalledDataFolder() / "content").value();
    VersionedResources::Manager Resources{InstalledDataFolder() / "content", Tracks};
    SimulationManager::Setup HostSetup;
    ErrorCapture Errors;
    engine::World World;
    engine::SceneObject& Scene = World.Permanent();
    engine::Ref<RaceHandler> Flow;
    engine::Ref<SimulationManager> Host;
};

} // namespace vellora::test
