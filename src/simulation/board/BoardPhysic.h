#pragma once

#include "collision/PhysicsManager.h"
#include "simulation/Parameters.h"
#include "simulation/SimulationInput.h"
#include "simulation/SimulationState.h"
#include "simulation/board/SkiPhysicsSettings.h"

#include <array>

namespace vellora {

/// The snow and the air as the skier feels them in one step, in his present stance.
struct PhysicsProperties {
    F64 SidewardFrict;
    /// Degrees per second.
    F64 Agility;
    /// In multiples of 9.81 m/s^2.
    F64 MaxNoSlip;
    F64 ForwardFrict;
    /// Deceleration over the square of the speed, on the ground and in flight.
    F64 AirFrict;
    F64 JumpAirFrict;
};

/// The skier as one rigid board that rests on its four corners.
///
/// Ghosts replay only if every product here is rounded where it always was, so no expression may be regrouped, however
/// equal the result looks on paper. The world and the parameters must outlive the board.
class BoardPhysic {
public:
    static constexpr F64 Inertia = DMath::FromInt(80);
    static constexpr F64 Mass = DMath::FromInt(40);
    static constexpr F64 InvMass = DMath::ONE / Mass;

    BoardPhysic(const PhysicsManager& physicsManager, const Parameters& parameters)
        : physicsManager(physicsManager), parameters(parameters) {}

    /// Forgets the contacts of the last step.
    void Reset() { contactCount = 0; }
    /// Call it before the first step.
    void BoardSetSkiSettings(const SkiSettings& skiSettings) { skiPhysicSettingsManager.SetSkiSettings(skiSettings); }

    /// Moves the board one step and returns what lies under it; with nothing there, the board stops.
    /// `groundFeatureValue` is the ground map's byte over 255, or negative without a map.
    std::optional<RayHitInfo> BoardStepPhysic(const SimulationInput& input, SimulationState& frame,
                                              F64 groundFeatureValue);

    /// Sets the board down on the topmost surface at the position's X and Z. With none there, it only ends a flight.
    void BoardBeamTo(const DVector3& position, const DQuaternion& rotation, SimulationState& frame,
                     bool closeToGround) const;
    static void WasJustBeamedLetsStartAtNormalSpeed(SimulationState& frame);

    static PhysicsProperties CalculateCurrentProperties(F64 groundFeatureValue, F64 wantedHeight,
                                                        const SkiPhysicsSettingsManager& settingsManager,
                                                        Weather weather);

protected:
    /// An object without a material is ground.
    static int MaterialClass(const RayHitInfo& hit) {
        return hit.Material ? hit.Material->ColMaterial : SimulationConstants::COLLIDEE_GROUND;
    }

    const PhysicsManager& physicsManager;
    const Parameters& parameters;

private:
    struct Forces {
        DVector3 Acceleration;
        DVector3 Torque;
    };

    /// A corner of the board that has sunk below the ground's plane.
    struct Contact {
        DVector3 Point;
        F64 Depth;
    };

    struct GroundTest {
        std::optional<RayHitInfo> Hit;
        bool HasGroundCollision = false;
        /// How far the ground lies above the board's position.
        F64 MaxHitDist;
    };

    F64 TimeStep() const { return physicsManager.TimeStep(); }

    // BoardPhysic.cpp
    void UpdateHeight(const SimulationInput& input, SimulationState& frame) const;
    void Integrate(SimulationState& frame, const Forces& forces) const;

    // BoardForces.cpp
    Forces UpdateSkiForces(const SimulationInput& input, SimulationState& frame,
                           const PhysicsProperties& properties) const;

    // BoardContacts.cpp
    GroundTest CheckGround(SimulationState& frame);
    void FindContacts(const SimulationState& frame);
    void CollisionHandling(SimulationState& frame) const;
    static void UpdateJumping(SimulationState& frame, bool hasGroundCollision);

    SkiPhysicsSettingsManager skiPhysicSettingsManager;
    /// They outlast a step whose ground ray hits something other than ground.
    std::array<Contact, 4> contacts;
    size_t contactCount = 0;
};

/// What is left of a vector in the plane with this unit normal; not normalised.
inline DVector3 ProjectOntoPlane(const DVector3& vector, const DVector3& normal) {
    return vector - vector.Dot(normal) * normal;
}

} // namespace vellora
