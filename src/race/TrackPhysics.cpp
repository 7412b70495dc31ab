/*
 * Builds the collision world and parameters that the simulations of one race share. Load
 * constructs the object from the track's own data, which also opens the physics world, then fills
 * it from the track's files, and last adds what only the loaded scene can tell. The caller
 * receives sole ownership of a fully loaded object or null, not a half-filled one.
 */
#include "race/TrackPhysics.h"

#include "engine/scene/World.h"
#include "framework/logging/Log.h"
#include "framework/tracks/DMathUtil.h"
#include "framework/tracks/SkierEndPositions.h"
#include "framework/tracks/Track.h"
#include "framework/tracks/resources/Manager.h"
#include "race/GameConstants.h"
#include "race/MandatoryTutorial.h"
#include "simulation/TrackLoading.h"

namespace vellora {

std::unique_ptr<TrackPhysics> TrackPhysics::Load(const Track& track, const engine::World& world,
                                                 const SimulationConfig& rules, bool showGateIndicators) {
    // The constructor is private, so `std::make_unique` cannot call it.
    std::unique_ptr<TrackPhysics> loaded(new TrackPhysics(track, rules));
    try {
        const TrackFiles files = world.Use<VersionedResources::Manager>().GetTrackFiles(track.TrackName);
        LoadTrackPhysics(files, loaded->physics, loaded->parameters, UnreadableGates::LeaveOut);
    } catch (const std::exception& error) {
        Korvel::Log::Error("The track {} cannot be raced: {}", track.TrackName, error.what());
        return nullptr;
    }
    loaded->parameters.ShowGateIndicators = showGateIndicators;
    loaded->TakeFromScene(world);
    return loaded;
}

// The identity rotation stays in place when the scene has no end position. The designated
// initializers have to follow the order in which Parameters declares its fields.
TrackPhysics::TrackPhysics(const Track& track, const SimulationConfig& rules)
    : physics(rules.SimulationTimeStep), parameters{.Config = rules,
                                                    .TrackName = track.TrackName,
                                                    .TrackCheckpoints = track.Checkpoints,
                                                    .TrackQuadraticRadar = track.QuadraticRadar,
                                                    .TrackStartSplinePos = track.SplineStartPos,
                                                    .TrackStartSpeed = track.StartSpeed,
                                                    .Weather = GameConstants::WEATHER,
                                                    .SkierEndRotation = DQuaternion::Identity} {
    physics.Open();
}

void TrackPhysics::TakeFromScene(const engine::World& world) {
    parameters.TutorialIsActive = MandatoryTutorial::Instance() != nullptr;
    SkierEndPositions endPositions;
    endPositions.Init(world);
    // The flag is set together with the position and rotation, so it tells whether those two came
    // from the scene.
    if (const engine::Transform* end = endPositions.GetEndPosition(0)) {
        parameters.SkierEndTransformSet = true;
        parameters.SkierEndPosition = DMathUtil::GetDVector3(end->Position());
        parameters.SkierEndRotation = DMathUtil::GetDQuaternion(end->Rotation());
    }
}

} // namespace vellora
