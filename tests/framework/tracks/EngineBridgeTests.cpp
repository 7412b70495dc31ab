/*
 * Checks the border between the engine's float types and the fixed-point types of the simulation.
 * The first two tests convert vectors, rotations and transforms. The others put a
 * PhysicsSceneObject into a world, through AddProp or by hand, and watch how it places its object
 * from a simulated body, resets that body and reports a wrong setup.
 */
#include "collision/PhysicsShapeCreator.h"
#include "collision/RigidPhysicsManager.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/World.h"
#include "framework/tracks/DMathUtil.h"
#include "framework/tracks/authoring/PhysicsSceneObject.h"
#include "support/ErrorCapture.h"

#include <gmock/gmock.h>

namespace vellora {
namespace {

using engine::SceneObject;
using engine::Vector3;
using testing::HasSubstr;

TEST(DMathUtil, KeepsAFloatsExactValueAndAQuaternionsOrder) {
    // F64 keeps 32 fractional bits, so -1.5 is -1.5 * 2^32 = -6442450944. The raw value for 0.1f
    // is 429496736, not the 429496730 of a decimal 0.1, because the float itself is slightly
    // larger than 0.1.
    const DVector3 fixed = DMathUtil::GetDVector3({0.1f, -1.5f, 0});
    EXPECT_EQ(fixed, DVector3(F64::FromRaw(429496736), F64::FromRaw(-6442450944), F64::Zero));
    EXPECT_EQ(DMathUtil::GetVector3(fixed), Vector3(0.1f, -1.5f, 0));

    const engine::Quaternion turn = engine::FromEuler({20, 70, -10});
    // The round trip below would still pass if both conversions swapped the same components.
    // Turning the forward axis on each side shows that the order is right.
    const DVector3 forward = DMathUtil::GetDQuaternion(turn).Forward();
    EXPECT_LT(glm::distance(DMathUtil::GetVector3(forward), turn * engine::Axis::Forward), 1e-5f);
    EXPECT_EQ(DMathUtil::GetQuaternion(DMathUtil::GetDQuaternion(turn)), turn);
}

TEST(DMathUtil, ConvertsATransformWithItsRoot) {
    engine::World world;
    SceneObject& root = world.Permanent().CreateChild("Root");
    SceneObject& child = root.CreateChild("Child");
    root.GetTransform().SetLocalScale(Vector3(2));
    child.GetTransform().SetLocalPosition(Vector3(1));

    // The root's scale of 2 doubles the child's local position and size of 1. The result carries
    // the root's own transform, which has no further root.
    const HostTransform inWorld = DMathUtil::ConvertTransform(child, &root, DMathUtil::TransformOrigin::World);
    EXPECT_EQ(inWorld.position, DVector3(F64::Two));
    EXPECT_EQ(inWorld.scale, DVector3(F64::Two));
    ASSERT_TRUE(inWorld.root);
    EXPECT_FALSE(inWorld.root->root);
    EXPECT_EQ(DMathUtil::ConvertTransform(child, nullptr, DMathUtil::TransformOrigin::Local).position, DVector3::One);
}

// Builds an object with a rigid body, an empty mesh collider and the component under test. An id
// of -1 stands for no id of its own.
PhysicsSceneObject& AddProp(engine::World& world, const char* name, int id = -1) {
    return *world.Permanent()
                .Instantiate(name,
                             [id](SceneObject& prop) {
                                 prop.Add<engine::RigidBody>();
                                 prop.Add<engine::MeshCollider>(engine::MeshData{});
                                 prop.Add<PhysicsSceneObject>().Id = id;
                             })
                .Get<PhysicsSceneObject>();
}

TEST(PhysicsSceneObject, ShowsItsBodyAroundTheCentreOfMassAndResetsIt) {
    RigidPhysicsManager physics(F64::Ratio(1, 60));
    physics.Open();
    engine::World world;
    PhysicsSceneObject& prop = AddProp(world, "Prop");
    const auto shape = physics.ShapeCreator().CreateSphereShape(F64::One);
    prop.PhysicsObject = physics.CreateObject(shape, false, false);
    physics.AddPhysicsObject(prop.PhysicsObject);
    // Starts the prop at 10 on each axis, with its centre of mass one unit above. The simulated
    // body sits at the centre of mass, so after a reset it is at 10 plus up, while the scene
    // object is shown without that offset.
    prop.PhysicsObjectInfo.emplace(nullptr, DVector3(F64::Ten), std::nullopt, DVector3::Up, 2.0f);
    EXPECT_EQ(PhysicsObjectInfo::Deserialize(prop.PhysicsObjectInfo->Serialize()), prop.PhysicsObjectInfo);

    prop.PhysicsObject->SetVelocity(DVector3::One);
    PhysicsSceneObject::ResetPhysicsObject(world);
    EXPECT_EQ(prop.PhysicsObject->GetPosition(), DVector3(F64::Ten) + DVector3::Up);
    EXPECT_EQ(prop.PhysicsObject->GetVelocity(), DVector3::Zero);

    prop.PhysicsObject->Transform.SetNextTransfrom(DVector3(F64::Twelve) + DVector3::Up, DQuaternion::Identity);
    // Halfway from 10 to 12 is 11, once the centre of mass is taken off again.
    PhysicsSceneObject::InterpolationDelta(world) = F64::Half;
    world.Advance();
    EXPECT_LT(glm::distance(prop.GetTransform().Position(), Vector3(11)), 1e-4f);
    EXPECT_TRUE(prop.Object().Get<engine::RigidBody>()->IsKinematic);
}

TEST(PhysicsSceneObject, ReportsADoubledIdAndLeavesAnObjectWithoutABody) {
    engine::World world;
    const test::ErrorCapture errors;
    AddProp(world, "First");
    AddProp(world, "Second", 0);
    SceneObject& bare = world.Permanent().CreateChild("Bare");
    bare.Add<PhysicsSceneObject>();
    world.Advance();
    // ElementsAre wants exactly these two errors, in this order. First was left at -1 and Second
    // asks for 0, so the clash shows that the automatic id can collide with a chosen one.
    EXPECT_THAT(errors.Lines(),
                testing::ElementsAre(HasSubstr("PHYSICS|PhysicsSceneObject on First has to same Id as Second"),
                                     HasSubstr("on Bare needs a Rigidbody component.")));
    // Without a rigid body the component is gone after the step, but its object stays.
    EXPECT_EQ(bare.Get<PhysicsSceneObject>(), nullptr);
}

} // namespace
} // namespace vellora
