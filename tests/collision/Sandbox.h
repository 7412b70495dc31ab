/*
 * Gives the collision tests a ready world and repeatable random input. A test adds bodies through
 * Add or its two shorthands, then steps the world with Simulate or queries Collision() directly;
 * Dice supplies numbers and poses, and Hills a mesh to cast rays at.
 */
#pragma once

#include "collision/meshes/TriangleMeshShape.h"
#include "collision/shapes/PrimitiveShapes.h"
#include "collision/world/CollisionSystemPersistentSAP.h"
#include "collision/world/World.h"
#include "support/TestMeshes.h"

#include <cmath>
#include <random>

namespace vellora::test {

/// A rigid-body world that is quick to fill and to run.
struct Sandbox {
    static constexpr F64 TimeStep = F64::Ratio(1, 60);

    rigid::World World{std::make_unique<rigid::CollisionSystemPersistentSAP>()};

    rigid::CollisionSystem& Collision() { return World.GetCollisionSystem(); }

    rigid::SharedBody Add(std::shared_ptr<const rigid::Shape> shape, const DVector3& position = {},
                          const DMatrix3& orientation = DMatrix3::Identity) {
        auto body = std::make_shared<rigid::RigidBody>(std::move(shape));
        body->SetPose(position, orientation);
        World.AddBody(body);
        return body;
    }

    /// One metre wide, of mass 1.
    rigid::SharedBody AddCube(const DVector3& position, const DMatrix3& orientation = DMatrix3::Identity) {
        return Add(std::make_shared<rigid::BoxShape>(DVector3::One), position, orientation);
    }

    rigid::SharedBody AddMesh(const TestMesh& mesh) {
        auto body = Add(std::make_shared<rigid::TriangleMeshShapeGrid>(mesh.Grid()));
        body->SetIsStatic(true);
        return body;
    }

    void Simulate(double seconds, bool multithread = false) {
        // Sixty steps to the second, matching TimeStep; rounding keeps a product such as 179.999
        // from losing a step.
        for (long step = std::lround(seconds * 60); step > 0; --step) {
            World.Step(TimeStep, multithread);
        }
    }
};

/// The same numbers on every platform.
class Dice {
public:
    /// From -reach to reach.
    double Number(double reach) { return (double(engine()) / 0x1p31 - 1) * reach; }
    // Braces fix the order of the three draws, X first; in a call's parentheses it would be left
    // to the compiler.
    DVector3 Point(double reach) { return {Fixed(Number(reach)), Fixed(Number(reach)), Fixed(Number(reach))}; }
    DMatrix3 Orientation() {
        const DVector3 angles = Point(3);
        return DMatrix3::CreateFromYawPitchRoll(angles.X, angles.Y, angles.Z);
    }

private:
    // Never seeded, so each Dice begins the same sequence, which the standard fixes for this
    // engine.
    std::mt19937 engine;
};

inline TestMesh Hills() {
    return Landscape(40, 17, [](double x, double z) { return 2 * std::sin(x / 2) * std::cos(z / 3); });
}

} // namespace vellora::test
