#pragma once

#include "collision/PhysicsManager.h"

#include <unordered_map>
#include <unordered_set>

namespace vellora {

namespace rigid {
class RigidBody;
class World;
} // namespace rigid

/// The collision world on the fixed-point rigid-body engine.
class RigidPhysicsManager final : public PhysicsManager {
public:
    /// Closed until Open is called.
    explicit RigidPhysicsManager(F64 timeStep);
    /// Open, and holding these objects.
    RigidPhysicsManager(F64 timeStep, std::span<const std::shared_ptr<PhysicsObject>> physicsObjects);
    ~RigidPhysicsManager() override;

    /// Null while closed.
    rigid::World* World() { return world.get(); }

    /// Does nothing when already open.
    void Open() override;
    void Close() override;
    void Step() override;

    PhysicsShapeCreator& ShapeCreator() override { return *shapeCreator; }
    std::shared_ptr<PhysicsObject> CreateObject(std::shared_ptr<PhysicsShape> shape, bool isStatic,
                                                bool isOnlyTrigger) override;
    /// Throws std::invalid_argument for an object that is already there.
    void AddPhysicsObject(std::shared_ptr<PhysicsObject> object) override;
    void RemovePhysicsObject(const PhysicsObject& object) override;

    using PhysicsManager::TestRay;
    std::optional<RayHitInfo> TestRay(const DVector3& from, const DVector3& to, uint32_t objectGroup,
                                      const RaycastCallback& callback, bool skipTriBackFaces) const override;
    /// Throws std::logic_error for an object without a body.
    void CheckTrigger(PhysicsObject& object) const override;

private:
    void AddOverlaps(PhysicsObject& trigger, const rigid::RigidBody& triggerBody, const rigid::RigidBody& body) const;

    std::unique_ptr<PhysicsShapeCreator> shapeCreator;
    /// Shared only so that objects can hold it weakly.
    std::shared_ptr<rigid::World> world;
    std::unordered_map<const rigid::RigidBody*, const PhysicsObject*> bodies;
    std::unordered_set<const rigid::RigidBody*> triggers;
};

} // namespace vellora
