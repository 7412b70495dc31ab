#pragma once

#include "collision/PhysicsObject.h"

#include <functional>

namespace vellora {

class PhysicsShapeCreator;

/// The collision world as the game sees it, and the clock of a race. RigidPhysicsManager implements it.
class PhysicsManager {
public:
    /// False rejects the object's hit, which then hides nothing behind it. The normal is not of unit length.
    using RaycastCallback = std::function<bool(const PhysicsObject& object, const DVector3& normal, F64 fraction)>;

    static constexpr uint32_t AllGroups = 0xFFFFFFFF;

    /// A race never calls Step: its host counts this up once all skiers have stepped.
    int32_t StepCounter = 0;

    PhysicsManager(const PhysicsManager&) = delete;
    PhysicsManager& operator=(const PhysicsManager&) = delete;
    virtual ~PhysicsManager() = default;

    /// In seconds.
    F64 TimeStep() const { return timeStep; }
    void SetTimeStep(F64 value) { timeStep = value; }
    F64 Time() const { return StepCounter * timeStep; }

    /// Objects added before this are listed, but no query finds them.
    virtual void Open() = 0;
    /// Removes every object, the last first.
    virtual void Close();
    void Reset();
    virtual void Step() { ++StepCounter; }

    virtual PhysicsShapeCreator& ShapeCreator() = 0;
    /// The object is not added yet.
    virtual std::shared_ptr<PhysicsObject> CreateObject(std::shared_ptr<PhysicsShape> shape, bool isStatic,
                                                        bool isOnlyTrigger) = 0;
    /// Keeps the object alive until it is removed. Ignores null.
    virtual void AddPhysicsObject(std::shared_ptr<PhysicsObject> object);
    virtual void RemovePhysicsObject(const PhysicsObject& object);
    /// In the order of adding.
    const std::vector<std::shared_ptr<PhysicsObject>>& GetPhysicsObjects() const { return objects; }

    /// The nearest hit on the segment; of equally near ones, that on the object added first. Ray tests change nothing,
    /// so threads can share a world that nobody is changing.
    virtual std::optional<RayHitInfo> TestRay(const DVector3& from, const DVector3& to, uint32_t objectGroup,
                                              const RaycastCallback& callback, bool skipTriBackFaces) const = 0;
    std::optional<RayHitInfo> TestRay(const DVector3& from, const DVector3& to, uint32_t objectGroup,
                                      bool skipTriBackFaces) const {
        return TestRay(from, to, objectGroup, {}, skipTriBackFaces);
    }
    std::optional<RayHitInfo> TestRay(const DVector3& from, const DVector3& to, bool skipTriBackFaces) const {
        return TestRay(from, to, AllGroups, skipTriBackFaces);
    }

    /// Fills the object's TriggerInfos with its overlaps: the newest object first, and one for each time that a mesh
    /// offers a triangle.
    virtual void CheckTrigger(PhysicsObject& object) const = 0;

protected:
    explicit PhysicsManager(F64 timeStep) : timeStep(timeStep) {}

    void PreUpdate();
    void PostUpdate();

private:
    F64 timeStep;
    std::vector<std::shared_ptr<PhysicsObject>> objects;
};

} // namespace vellora
