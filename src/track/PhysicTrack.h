#pragma once

#include "base/Bytes.h"
#include "collision/PhysicsManager.h"

#include <string>
#include <vector>

namespace vellora {

namespace rigid {
class TriangleGrid;
}

/// The meshes under one key of a collision file. RigidTriangleMesh::BuildGrid makes them.
struct CollisionMeshGroup {
    std::string Key;
    std::vector<std::shared_ptr<const rigid::TriangleGrid>> Grids;
};

/// The collision file, in the compressed container.
Bytes SerializeCollisionMeshes(std::span<const CollisionMeshGroup> groups);
/// Takes the file with or without the container. Throws FormatError.
std::vector<CollisionMeshGroup> DeserializeCollisionMeshes(ByteView bytes);

/// A track's ground and obstacles as objects of a collision world, which must outlive it.
class PhysicTrack {
public:
    static constexpr std::string_view FileName = "PhysicTrack.bytes";
    /// Meshes under any other key get no material and no group.
    static constexpr const char* TRACK_COLL = "trackColl";
    static constexpr const char* OBSTACLE_COLL = "obstacleColl";

    static constexpr PhysicsMaterial TrackMaterial{0, DMath::FromInt(85) * DMath::HUNDREDTH};
    static constexpr PhysicsMaterial ObstacleMaterial{1, TrackMaterial.FrictionCoeff};
    static constexpr uint32_t ObstacleGroup = 15;

    PhysicTrack(PhysicsManager& world, std::span<const CollisionMeshGroup> groups);

    /// In the order of the file.
    const std::vector<std::shared_ptr<PhysicsObject>>& Objects() const { return physicObjects; }
    /// The world then keeps the objects alive by itself.
    void AddToPhysicManager() const;

private:
    PhysicsManager* physicsManager;
    std::vector<std::shared_ptr<PhysicsObject>> physicObjects;
};

} // namespace vellora
