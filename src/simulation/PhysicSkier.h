#pragma once

#include "simulation/RaceEvents.h"
#include "simulation/board/BoardPhysic.h"

namespace vellora {

/// The board under the rules of a race: the start, crashes, gates, checkpoints and the way back onto the track.
class PhysicSkier : public BoardPhysic {
public:
    /// Metres of flight from which a jump raises events.
    static constexpr int MIN_JUMP_DISTANCE = 10;
    /// In the crash map; any other value is slow snow beside the piste.
    static constexpr uint8_t CRASH_VALUE = 0;
    static constexpr uint8_t INSIDE_TRACK_VALUE = 255;

    /// Throws std::invalid_argument for parameters without a curve.
    PhysicSkier(const PhysicsManager& physicsManager, const Parameters& parameters);

    /// The frame after `oldFrame`, whose time the world's clock must show. Adds to `events`.
    SimulationState StepPhysic(const SimulationInput& input, const PhysicsManager& world,
                               const SimulationState& oldFrame, RaceEvents& events);

    /// At rest at the start.
    SimulationState CreateInitialSimulationState() const;
    /// A respawn: back onto the lane, and to 20 m before the current gate if that lies behind.
    void ResetToTrack(SimulationState& frame) const;
    /// Onto the lane and along it, keeping only the speed in that direction.
    void BeamToTrack(F64 splineDistance, SimulationState& frame, bool closeToGround) const;
    void BeamToStart(SimulationState& frame) const { BeamToTrack(parameters.TrackStartSplinePos, frame, true); }
    /// To 5 m before it; does nothing after the finish.
    void BeamToNextCheckpoint(SimulationState& frame) const;

    /// These leave a skier who has finished as he is.
    static void Crash(SimulationState& frame, RaceEvents& events);
    static void Finish(SimulationState& frame);

    /// In metres along the lane; -1 when no gate is left.
    F64 GetCurrentFlagPairSplineDistance(const SimulationState& frame) const;
    /// In metres per second.
    F64 StartSpeed() const;
    /// The ground map's byte over 255; -1 without a map.
    F64 GetGroundFeature(const DVector3& position) const;
    /// CRASH_VALUE without a map.
    uint8_t GetCrashMapValue(const SimulationState& frame) const;

    /// Overrides the controls in the first three seconds: nothing for one, then a straight tuck.
    static SimulationInput UpdateInput(SimulationInput input, F64 time);

private:
    void UpdateStart(SimulationState& frame) const;
    void ApplyRules(const PhysicsManager& world, const SimulationState& oldFrame, SimulationState& frame,
                    const std::optional<RayHitInfo>& ground, RaceEvents& events) const;

    bool CheckCrashes(const PhysicsManager& world, const SimulationState& oldFrame, SimulationState& frame,
                      const std::optional<RayHitInfo>& ground) const;
    static bool IsObstacleAhead(const PhysicsManager& world, const SimulationState& oldFrame,
                                const SimulationState& frame);

    F64 UpdateDistance(const SimulationState& oldFrame, const SimulationState& frame) const;
    /// None after the finish.
    std::optional<F64> NextCheckpoint(const SimulationState& frame) const;
    bool PassedCheckpoint(const SimulationState& oldFrame, SimulationState& frame, RaceEvents& events) const;
    void UpdateEvents(const SimulationState& oldFrame, SimulationState& frame, RaceEvents& events) const;
};

} // namespace vellora
