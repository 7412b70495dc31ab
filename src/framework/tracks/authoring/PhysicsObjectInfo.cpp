/*
 * Builds physics object descriptions and converts them to and from a protobuf message. The message
 * doesn't carry the shape, so a description that has been read back needs its shape from
 * elsewhere.
 */
#include "framework/tracks/authoring/PhysicsObjectInfo.h"

#include "base/Messages.h"
#include "framework/tracks/authoring/PhysicsObjectInfo.pb.h"
#include "math/detail/MathProto.h"

namespace vellora {

// Position includes the centre: a position of 5 and a centre of 2 on one axis are stored as 7 and
// 2. Whoever needs the position as passed in must subtract Center.
PhysicsObjectInfo::PhysicsObjectInfo(std::shared_ptr<PhysicsShape> shape, std::optional<DVector3> position,
                                     std::optional<DQuaternion> rotation, std::optional<DVector3> center, float mass)
    : Shape(std::move(shape)), Position(position.value_or(DVector3::Zero) + center.value_or(DVector3::Zero)),
      Rotation(rotation.value_or(DQuaternion::Identity)), Center(center.value_or(DVector3::Zero)),
      PhysicsSceneObjectId(-1), Mass(mass), FeatureMaterialIndex(-1) {}

Bytes PhysicsObjectInfo::Serialize() const {
    proto::PhysicsObjectInfo message;
    ToProto(Position, *message.mutable_position());
    ToProto(Rotation, *message.mutable_rotation());
    ToProto(Center, *message.mutable_center());
    message.set_physics_scene_object_id(PhysicsSceneObjectId);
    message.set_mass(Mass);
    message.set_feature_material_index(FeatureMaterialIndex);
    return SerializeMessage(message);
}

PhysicsObjectInfo PhysicsObjectInfo::Deserialize(ByteView bytes) {
    const auto message = ParseMessage<proto::PhysicsObjectInfo>(bytes, "The physics object");
    // The fields are filled directly because the stored position already contains the centre, and
    // the constructor above would add it a second time.
    PhysicsObjectInfo info;
    info.Position = FromProto(message.position());
    info.Rotation = FromProto(message.rotation());
    info.Center = FromProto(message.center());
    info.PhysicsSceneObjectId = message.physics_scene_object_id();
    info.Mass = message.mass();
    info.FeatureMaterialIndex = message.feature_material_index();
    return info;
}

} // namespace vellora
