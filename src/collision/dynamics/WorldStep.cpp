// The phases of World::Step, which no race runs.
#include "collision/ThreadManager.h"
#include "collision/world/World.h"

#include <chrono>
#include <stdexcept>

namespace vellora::rigid {
namespace {

using namespace DMath;

/// An island with fewer bodies and constraints than this gets the smaller number of iterations.
constexpr size_t SmallIslandSize = 4;

template <typename Phase>
double MillisecondsOf(Phase phase) {
    const auto start = std::chrono::steady_clock::now();
    phase();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Runs `task` on each item that passes the test, and returns when all are done.
template <typename Items, typename Test, typename Task>
void RunOnEach(const Items& items, bool multithread, Test isDue, Task task) {
    for (const auto& item : items) {
        if (!isDue(*item)) {
            continue;
        }
        if (multithread) {
            ThreadManager::Instance().AddTask([&task, &item] { task(*item); });
        } else {
            task(*item);
        }
    }
    if (multithread) {
        ThreadManager::Instance().Execute();
    }
}

template <typename Visitor, typename ConstraintVisitor>
void SolverPass(const CollisionIsland& island, Visitor onContact, ConstraintVisitor onConstraint) {
    for (Arbiter* arbiter : island.Arbiters) {
        for (Contact& contact : arbiter->ContactList()) {
            onContact(contact);
        }
    }
    for (Constraint* constraint : island.Constraints) {
        if (!constraint->Body2() || constraint->Body1().IsActive() || constraint->Body2()->IsActive()) {
            onConstraint(*constraint);
        }
    }
}

DQuaternion RotationOver(const DVector3& angularVelocity, F64 h) {
    constexpr F64 OneFortyEighth = F64::FromRaw(89478485);
    const F64 speed = angularVelocity.Length();
    // Near zero, the series of the same quotient.
    const F64 scale =
        speed < THOUSANDTH ? HALF * h - h * h * h * OneFortyEighth * speed * speed : Sin(HALF * speed * h) / speed;
    const DVector3 axis = angularVelocity * scale;
    return {axis.X, axis.Y, axis.Z, Cos(speed * h * HALF)};
}

void LimitAngularVelocity(RigidBody& body, F64 h) {
    const F64 angle = (body.AngularVelocity() * h).Length();
    if (body.AllowAngularVelocityLimit && angle > PI_PER_2) {
        body.SetAngularVelocity(body.AngularVelocity() * (PI_PER_2 / angle));
    }
}

bool HasDamping(const RigidBody& body, RigidBody::DampingType type) {
    return (int(body.Damping) & int(type)) != 0;
}

} // namespace

void World::Step(F64 h, bool multithread) {
    if (h == 0) {
        return;
    }
    if (h < 0) {
        throw std::invalid_argument("The timestep can't be negative.");
    }
    timestep = h;
    currentAngularDampFactor = Pow(angularDamping, h);
    currentLinearDampFactor = Pow(linearDamping, h);

    const auto timed = [this](DebugType slot, auto phase) { debugTimes[size_t(slot)] = MillisecondsOf(phase); };
    timed(DebugType::PreStep, [&] { PreStep.Raise(h); });
    timed(DebugType::UpdateContacts, [&] { UpdateContacts(); });
    timed(DebugType::CollisionDetect, [&] { collisionSystem->Detect(multithread); });
    timed(DebugType::BuildIslands, [&] { islands.BuildIslands(rigidBodies, arbiterMap, constraints); });
    timed(DebugType::DeactivateBodies, [&] { CheckDeactivation(); });
    timed(DebugType::IntegrateForces, [&] {
        IntegrateForces();
        HandleMotors();
    });
    timed(DebugType::HandleArbiter, [&] { HandleArbiter(multithread); });
    timed(DebugType::Integrate, [&] { Integrate(multithread); });
    timed(DebugType::PostStep, [&] { PostStep.Raise(h); });
}

void World::Step(F64 totalTime, bool multithread, F64 h, int maxSteps) {
    accumulatedTime += totalTime;
    for (int steps = 0; accumulatedTime > h; ++steps) {
        Step(h, multithread);
        accumulatedTime -= h;
        if (steps >= maxSteps) {
            accumulatedTime = ZERO;
            break;
        }
    }
}

void World::UpdateContacts() {
    // An arbiter that loses its last contact now gets one step to find another.
    std::erase_if(arbiterMap, [](const auto& entry) { return entry.second.ContactList().empty(); });
    for (auto& [pair, arbiter] : arbiterMap) {
        arbiter.UpdateContacts(ContactSettings);
    }
}

void World::CollisionDetected(const Collision& collision) {
    std::unique_lock lock(arbiterMutex);
    Arbiter& arbiter =
        arbiterMap.try_emplace({collision.Body1, collision.Body2}, collision.Body1, collision.Body2).first->second;
    lock.unlock();

    if (&arbiter.Body1() == &collision.Body1) {
        arbiter.AddContact(collision.Point1, collision.Point2, -collision.Normal, ContactSettings);
    } else {
        arbiter.AddContact(collision.Point2, collision.Point1, collision.Normal, ContactSettings);
    }
}

void World::CheckDeactivation() {
    for (const auto& island : islands.All()) {
        bool sleep = AllowDeactivation;
        if (AllowDeactivation) {
            for (RigidBody* body : island->Bodies) {
                sleep &= UpdateInactiveTime(*body);
            }
        }
        for (RigidBody* body : island->Bodies) {
            body->SetIsActive(!sleep);
        }
    }
}

bool World::UpdateInactiveTime(RigidBody& body) const {
    const bool isSlow = body.AllowDeactivation && body.AngularVelocity().LengthSquared() < inactiveAngularThresholdSq &&
                        body.LinearVelocity().LengthSquared() < inactiveLinearThresholdSq;
    // A sleeper's time stands at the largest value, and would wake it by wrapping.
    body.InactiveTime = isSlow ? Min(body.InactiveTime, MAXVALUE - timestep) + timestep : ZERO;
    return isSlow && body.InactiveTime >= deactivationTime;
}

void World::IntegrateForces() {
    for (const auto& body : rigidBodies) {
        if (!body->IsStaticOrInactive()) {
            const DVector3 fall = body->AffectedByGravity ? Gravity * timestep : DVector3::Zero;
            body->SetLinearVelocity(body->LinearVelocity() + body->Force() * (body->InverseMass() * timestep) + fall);
            body->SetAngularVelocity(body->AngularVelocity() + body->InvInertiaWorld() * (body->Torque() * timestep));
        }
        body->ClearForces();
    }
}

void World::HandleMotors() {
    for (const auto& motor : motors) {
        motor->Drive(timestep);
    }
}

void World::HandleArbiter(bool multithread) {
    RunOnEach(islands.All(), multithread, std::mem_fn(&CollisionIsland::IsActive),
              [this](const CollisionIsland& island) { SolveIsland(island); });
}

void World::SolveIsland(const CollisionIsland& island) const {
    SolverPass(
        island, [this](Contact& contact) { contact.PrepareForIteration(timestep, ContactSettings); },
        [this](Constraint& constraint) { constraint.PrepareForIteration(timestep); });
    const bool isSmall = island.Bodies.size() + island.Constraints.size() < SmallIslandSize;
    for (int pass = 0; pass < (isSmall ? smallIterations : contactIterations); ++pass) {
        SolverPass(island, std::mem_fn(&Contact::Iterate), std::mem_fn(&Constraint::Iterate));
    }
}

void World::Integrate(bool multithread) {
    RunOnEach(rigidBodies, multithread, std::not_fn(&RigidBody::IsStaticOrInactive),
              [this](RigidBody& body) { IntegrateBody(body); });
}

void World::IntegrateBody(RigidBody& body) const {
    LimitAngularVelocity(body, timestep);
    const DQuaternion rotation =
        RotationOver(body.AngularVelocity(), timestep) * DQuaternion::CreateFromMatrix(body.Orientation());
    body.SetPose(body.Position() + body.LinearVelocity() * timestep,
                 DMatrix3::CreateFromQuaternion(DQuaternion::Normalized(rotation)));
    if (HasDamping(body, RigidBody::DampingType::Linear)) {
        body.SetLinearVelocity(body.LinearVelocity() * currentLinearDampFactor);
    }
    if (HasDamping(body, RigidBody::DampingType::Angular)) {
        body.SetAngularVelocity(body.AngularVelocity() * currentAngularDampFactor);
    }
}

} // namespace vellora::rigid
