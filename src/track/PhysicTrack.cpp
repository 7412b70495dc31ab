/*
 * Moves collision meshes between memory, the collision file and a physics world. Writing builds
 * one protobuf entry for each group and passes the serialized message through StreamStorage;
 * reading undoes the two steps in reverse order. A PhysicTrack makes an object of the world from
 * each grid and keeps it, and AddToPhysicManager later hands the objects over.
 */
#include "track/PhysicTrack.h"

#include "base/Messages.h"
#include "base/StreamStorage.h"
#include "collision/binding/RigidPhysicsShapes.h"
#include "collision/detail/MeshesProto.h"
#include "track/TrackFiles.pb.h"

namespace vellora {

Bytes SerializeCollisionMeshes(std::span<const CollisionMeshGroup> groups) {
    proto::PhysicTrack message;
    for (const CollisionMeshGroup& group : groups) {
        proto::PhysicTrack::Entry& entry = *message.add_entries();
        entry.set_key(group.Key);
        for (const auto& grid : group.Grids) {
            ToProto(*grid, *entry.add_meshes());
        }
    }
    Bytes file;
    StreamStorage::WriteToStream(file, SerializeMessage(message));
    return file;
}

std::vector<CollisionMeshGroup> DeserializeCollisionMeshes(ByteView bytes) {
    const auto message = ParseMessage<proto::PhysicTrack>(StreamStorage::ReadFromStream(bytes), "The collision file");
    std::vector<CollisionMeshGroup> groups;
    for (const proto::PhysicTrack::Entry& entry : message.entries()) {
        // Only the key is set here. The inner loop adds the grids through this reference, which
        // stays valid because groups doesn't grow until the next entry.
        CollisionMeshGroup& group = groups.emplace_back(CollisionMeshGroup{entry.key()});
        for (const proto::TriangleMeshShapeGrid& mesh : entry.meshes()) {
            group.Grids.push_back(std::make_shared<rigid::TriangleGrid>(FromProto(mesh)));
        }
    }
    return groups;
}

PhysicTrack::PhysicTrack(PhysicsManager& world, std::span<const CollisionMeshGroup> groups) : physicsManager(&world) {
    for (const CollisionMeshGroup& group : groups) {
        for (const auto& grid : group.Grids) {
            // One object for each grid, so a group of three grids gives three objects with the
            // same material.
            auto object = world.CreateObject(std::make_shared<RigidTriangleMesh>(grid), true, false);
            if (group.Key == TRACK_COLL) {
                object->SetMaterial(TrackMaterial);
            } else if (group.Key == OBSTACLE_COLL) {
                object->SetMaterial(ObstacleMaterial);
                object->CollisionGroup = ObstacleGroup;
            }
            physicObjects.push_back(std::move(object));
        }
    }
}

void PhysicTrack::AddToPhysicManager() const {
    // Nothing records that this has run: a second call passes the same objects again.
    for (const auto& object : physicObjects) {
        physicsManager->AddPhysicsObject(object);
    }
}

} // namespace vellora
