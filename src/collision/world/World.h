#pragma once

#include "collision/dynamics/CollisionIslands.h"
#include "collision/dynamics/RigidMotor.h"
#include "collision/world/CollisionSystem.h"

#include <mutex>

namespace vellora::rigid {

/// The bodies that can touch each other, and what moves them. A race only asks its collision system for rays.
class World {
public:
    /// The phases of a step. The motors count with the forces.
    enum class DebugType {
        CollisionDetect,
        BuildIslands,
        HandleArbiter,
        UpdateContacts,
        PreStep,
        DeactivateBodies,
        IntegrateForces,
        Integrate,
        PostStep,
        Num
    };

    /// Raised with the time step.
    Event<F64> PreStep;
    Event<F64> PostStep;

    DVector3 Gravity = DVector3::Up * (-981 * DMath::HUNDREDTH);
    bool AllowDeactivation = true;
    rigid::ContactSettings ContactSettings;

    /// Throws std::invalid_argument for null.
    explicit World(std::unique_ptr<CollisionSystem> collision);

    CollisionSystem& GetCollisionSystem() { return *collisionSystem; }
    const CollisionSystem& GetCollisionSystem() const { return *collisionSystem; }

    /// Newest first, whatever the order of adding.
    std::span<const SharedBody> RigidBodies() const { return rigidBodies; }
    std::span<const std::shared_ptr<Constraint>> Constraints() const { return constraints; }
    const ArbiterMap& Arbiters() const { return arbiterMap; }
    std::span<const std::unique_ptr<CollisionIsland>> Islands() const { return islands.All(); }

    // Adding null, or a body or constraint that is already there, throws std::invalid_argument. Removing one that is
    // not there gives false.
    void AddBody(const SharedBody& body);
    /// Its contacts, constraints and motors go with it.
    bool RemoveBody(RigidBody& body);
    void AddConstraint(const std::shared_ptr<Constraint>& constraint);
    bool RemoveConstraint(const Constraint& constraint);
    void AddMotor(std::shared_ptr<RigidMotor> motor);
    void Clear();

    // These throw std::invalid_argument for a value out of range.
    /// The shares of the velocities that remain after a second.
    void SetDampingFactors(F64 angular, F64 linear);
    /// The solver's passes over an island, and over one of fewer than four bodies and constraints.
    void SetIterations(int iterations, int smallIslandIterations);
    /// An island sleeps once all its bodies have been slower than both velocities for that time.
    void SetInactivityThreshold(F64 angularVelocity, F64 linearVelocity, F64 time);

    /// Advances by `h` seconds; does nothing for 0 and throws std::invalid_argument below. The threaded form is as
    /// repeatable as the other, but the two differ in their last bits.
    void Step(F64 h, bool multithread);
    /// Takes as many steps of `h` as the time so far allows. After `maxSteps` + 1 of them it drops the rest.
    void Step(F64 totalTime, bool multithread, F64 h, int maxSteps);

    /// The milliseconds that each phase of the last step took, by DebugType.
    std::span<const double> DebugTimes() const { return debugTimes; }

private:
    // dynamics/WorldStep.cpp
    void UpdateContacts();
    void CollisionDetected(const Collision& collision);
    void CheckDeactivation();
    /// True when the body is ready to sleep.
    bool UpdateInactiveTime(RigidBody& body) const;
    void IntegrateForces();
    void HandleMotors();
    void HandleArbiter(bool multithread);
    void SolveIsland(const CollisionIsland& island) const;
    void Integrate(bool multithread);
    void IntegrateBody(RigidBody& body) const;

    std::vector<SharedBody> rigidBodies;
    std::vector<std::shared_ptr<Constraint>> constraints;
    std::vector<std::shared_ptr<RigidMotor>> motors;
    std::unique_ptr<CollisionSystem> collisionSystem;
    Connection collisionDetected;
    std::mutex arbiterMutex;
    ArbiterMap arbiterMap;
    CollisionIslands islands;

    F64 angularDamping = 85 * DMath::HUNDREDTH;
    F64 linearDamping = 85 * DMath::HUNDREDTH;
    int contactIterations = 10;
    int smallIterations = 4;
    F64 inactiveAngularThresholdSq = DMath::TENTH;
    F64 inactiveLinearThresholdSq = DMath::TENTH;
    F64 deactivationTime = DMath::TWO;

    F64 timestep;
    F64 currentAngularDampFactor = DMath::ONE;
    F64 currentLinearDampFactor = DMath::ONE;
    F64 accumulatedTime;
    std::array<double, size_t(DebugType::Num)> debugTimes{};
};

} // namespace vellora::rigid
