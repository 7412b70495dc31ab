/*
 * Builds the same scene on each call, steps it and writes the poses as text. Positions, sizes and
 * angles come from fixed-point constants and integer ratios, and the poses are printed as raw
 * integers, so two traces can be compared character by character without rounding. The ground, the
 * loose bodies and the jointed ones are added in a fixed order before the first step.
 */
#include "replay/DynamicsScene.h"

#include "collision/dynamics/Joints.h"
#include "collision/meshes/TriangleGrid.h"
#include "collision/meshes/TriangleMeshShape.h"
#include "collision/shapes/CompoundShape.h"
#include "collision/shapes/PrimitiveShapes.h"
#include "collision/world/CollisionSystemPersistentSAP.h"
#include "collision/world/World.h"
#include "simulation/SimulationConfig.h"

#include <fmt/format.h>

namespace vellora::replay {
namespace {

using namespace rigid;
using namespace DMath;

// 300 steps with output at each 30th give ten lines for each body.
constexpr int StepCount = 300;
constexpr int StepsBetweenLines = 30;

// Takes tenths as integers to avoid floating point: Decimeters(-100, 6, 0) is (-10, 0.6, 0).
constexpr DVector3 Decimeters(int x, int y, int z) {
    return {F64::Ratio(x, 10), F64::Ratio(y, 10), F64::Ratio(z, 10)};
}

// The one tilt serves as yaw, pitch and roll alike. The returned body is the one that the world
// holds, so callers can still make it static or change its material.
SharedBody Add(World& world, std::shared_ptr<const Shape> shape, const DVector3& position, F64 tilt = ZERO) {
    auto body = std::make_shared<RigidBody>(std::move(shape));
    body->SetPose(position, DMatrix3::CreateFromYawPitchRoll(tilt, tilt, tilt));
    world.AddBody(body);
    return body;
}

SharedBody AddCube(World& world, const DVector3& position, F64 tilt = ZERO) {
    return Add(world, std::make_shared<BoxShape>(DVector3::One), position, tilt);
}

/// Level up to x = 5, and rising beyond.
void AddGround(World& world) {
    // Two rows of three vertices, at z = -20 and z = 20, make four triangles. The rising part
    // climbs from height 0 at x = 5 to height 5 at x = 20, a slope of one in three.
    auto grid = std::make_shared<TriangleGrid>(
        std::vector{Decimeters(-200, 0, -200), Decimeters(50, 0, -200), Decimeters(200, 50, -200),
                    Decimeters(-200, 0, 200), Decimeters(50, 0, 200), Decimeters(200, 50, 200)},
        std::vector<TriangleVertexIndices>{{0, 1, 3}, {1, 4, 3}, {1, 2, 4}, {2, 5, 4}});
    Add(world, std::make_shared<TriangleMeshShapeGrid>(grid), DVector3::Zero)->SetIsStatic(true);
}

void AddLooseBodies(World& world) {
    // The centres are 1.1 apart on one vertical line, at 0.6, 1.7 and 2.8, so the cubes come down
    // above one another.
    for (const int height : {6, 17, 28}) {
        AddCube(world, Decimeters(-100, height, 0));
    }
    AddCube(world, Decimeters(-50, 20, 50), HALF);

    const auto ball = std::make_shared<SphereShape>(HALF);
    // At x = 10 the slope is about 1.67 high, so the ball starts above it at height 4 and drops
    // onto the incline. The dumbbell below uses the same shape object twice.
    Add(world, ball, Decimeters(100, 40, 0))->Material.Restitution = HALF;
    Add(world, std::make_shared<CapsuleShape>(ONE, QUARTER), Decimeters(80, 30, 50), ONE);
    Add(world, std::make_shared<CylinderShape>(ONE, HALF), Decimeters(80, 30, -50), ONE);
    Add(world, std::make_shared<ConeShape>(ONE, HALF), Decimeters(0, 20, 100), QUARTER);
    const std::vector<CompoundShape::TransformedShape> dumbbell{{.Shape = ball, .Position = DVector3::Left},
                                                                {.Shape = ball, .Position = DVector3::Right}};
    Add(world, std::make_shared<CompoundShape>(dumbbell), Decimeters(0, 20, -100), HALF);
}

void AddMachines(World& world) {
    const SharedBody post = AddCube(world, Decimeters(0, 60, 0));
    post->SetIsStatic(true);
    // The hinge's point at z = 1 lies between the post at z = 0 and the cube at z = 3. Both joint
    // objects are temporaries that last only until Activate has returned.
    HingeJoint(world, post, AddCube(world, Decimeters(0, 60, 30)), Decimeters(0, 60, 10), DVector3::Left).Activate();
    PrismaticJoint(world, post, AddCube(world, Decimeters(-20, 50, 0)), PrismaticJoint::Limits{TWO, FOUR}).Activate();

    // The wheel is joined to no other body: the constraint and the motor both name it alone.
    const SharedBody wheel = AddCube(world, Decimeters(-100, 60, 100));
    world.AddConstraint(std::make_shared<SBPointOnPoint>(wheel, DVector3::Zero));
    world.AddMotor(std::make_shared<RigidMotor>(RigidMotor{wheel, DVector3::One, true, TENTH, THREE}));
}

// Gives eight numbers: 1 or 0 for active, three for the position and four for the orientation,
// which is shorter as a quaternion than as a matrix.
std::string Describe(const RigidBody& body) {
    const DVector3& p = body.Position();
    const DQuaternion q = DQuaternion::CreateFromMatrix(body.Orientation());
    const std::array pose{p.X.Raw, p.Y.Raw, p.Z.Raw, q.X.Raw, q.Y.Raw, q.Z.Raw, q.W.Raw};
    return fmt::format("{:d} {}", body.IsActive(), fmt::join(pose, " "));
}

} // namespace

std::string TraceDynamicsScene(bool multithread) {
    World world(std::make_unique<CollisionSystemPersistentSAP>());
    AddGround(world);
    AddLooseBodies(world);
    AddMachines(world);

    std::string trace;
    for (int step = 1; step <= StepCount; ++step) {
        world.Step(SimulationConfig::Standard().SimulationTimeStep, multithread);
        // Steps count from 1, so the first lines show the state after step 30 and the last ones
        // that after step 300.
        if (step % StepsBetweenLines == 0) {
            int number = 0;
            for (const SharedBody& body : world.RigidBodies()) {
                trace += fmt::format("{} {} {}\n", step, number++, Describe(*body));
            }
        }
    }
    return trace;
}

} // namespace vellora::replay
