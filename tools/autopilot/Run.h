#pragma once

#include "autopilot/Autopilot.h"
#include "collision/RigidPhysicsManager.h"
#include "framework/tracks/Track.h"
#include "ghost/RaceGameData.h"
#include "simulation/GameSimulation.h"
#include "simulation/Parameters.h"

#include <filesystem>

namespace vellora {

struct TrackFiles;

/// A track that is loaded for racing under the default rules, without a scene.
class LoadedTrack {
public:
    /// Throws FormatError for damaged files.
    LoadedTrack(const Track& track, const TrackFiles& files);
    /// A track of a content folder. Throws when it is not there.
    static LoadedTrack Shipped(const std::filesystem::path& content, std::string_view trackName);

    const Track& Asset() const { return asset; }
    const Parameters& Race() const { return parameters; }
    PhysicsManager& World() { return world; }

private:
    Track asset;
    Parameters parameters;
    RigidPhysicsManager world;
};

/// One skier's way down from the start, stepped and recorded as the game does it. Runs may share a track, which must
/// outlive them, but not across threads.
class Run {
public:
    Run(LoadedTrack& track, const SkiSettings& skis);

    void Step(const SimulationInput& input);
    /// Lets the pilot ski until the finish, or until it is out of time.
    const RaceGameDataSingleRound& Finish(Autopilot& pilot);

    SimulationState Frame() const { return simulation.CurrentFrame(); }
    GameSimulation& Simulation() { return simulation; }
    const RaceGameDataSingleRound& Record() const { return record; }
    /// After five minutes, which no skier who is still moving needs.
    bool IsOutOfTime() const { return record.KeyEvents.Count() > 5 * 60 * 60; }

private:
    PhysicsManager& world;
    GameSimulation simulation;
    RaceGameDataSingleRound record;
};

} // namespace vellora
