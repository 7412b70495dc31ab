// scripts/check-threads runs this suite under ThreadSanitizer.
#include "Sandbox.h"
#include "collision/ThreadManager.h"
#include "collision/dynamics/Joints.h"
#include "collision/meshes/TriangleOctree.h"

#include <algorithm>
#include <future>
#include <latch>

namespace vellora::rigid {
namespace {

using namespace test;

TEST(Threads, EachTaskOfEachBatchRunsOnce) {
    for (const unsigned threadCount : {1u, 4u}) {
        ThreadManager threads(threadCount);
        std::vector<size_t> runs(60);
        for (size_t size = 0; size < runs.size(); ++size) {
            for (size_t task = 0; task < size; ++task) {
                // Needs no lock, since the tasks of one batch touch different counters and Execute
                // waits for them before the next batch is filled.
                threads.AddTask([&runs, task] { ++runs[task]; });
            }
            threads.Execute();
        }
        for (size_t task = 0; task < runs.size(); ++task) {
            // Task 0 is in all batches but the empty one, hence 59 runs, and task 59 in none; a
            // batch left in the queue would raise the count.
            EXPECT_EQ(runs[task], runs.size() - 1 - task);
        }
    }
}

TEST(Threads, TasksRunAtOnceAndAFailureReachesTheCaller) {
    ThreadManager threads(3);
    std::latch allRunning(3);
    for (int task = 0; task < 3; ++task) {
        threads.AddTask([&allRunning] {
            // Holds each task until all three have arrived, so Execute could not return if fewer
            // ran at the same time.
            allRunning.arrive_and_wait();
            throw std::runtime_error("failed");
        });
    }
    EXPECT_THROW(threads.Execute(), std::runtime_error);
    EXPECT_NO_THROW(threads.Execute());
}

std::vector<DVector3> SettleInThreads() {
    Sandbox sandbox;
    // The ground is part of the pendulum's island, while the other islands rest on it.
    const SharedBody ground = sandbox.AddMesh(Floor(0, 40, 8));
    HingeJoint(sandbox.World, ground, sandbox.AddCube(Fixed(2, 9, 0)), Fixed(0, 9, 0), DVector3::Forward).Activate();
    Dice dice;
    std::vector<SharedBody> cubes;
    for (int index = 0; index < 18; ++index) {
        // Integer division stands the cubes in nine piles of two, from x = -9 to 7, at heights 1
        // and 3.
        cubes.push_back(sandbox.AddCube(Fixed(index / 2 * 2 - 9, 1 + index % 2 * 2, 5), dice.Orientation()));
    }
    sandbox.Simulate(3, true);

    std::vector<DVector3> positions;
    for (const SharedBody& cube : cubes) {
        // Leaves room for a cube flat on the ground, near 0.5, and for one on top of another, near
        // 1.5.
        EXPECT_NEAR(cube->Position().Y.Double(), 1.2, 0.7);
        positions.push_back(cube->Position());
    }
    return positions;
}

TEST(Threads, AThreadedStepRepeatsExactly) {
    // Compares the positions exactly, so the outcome may not depend on which thread finishes
    // first.
    EXPECT_EQ(SettleInThreads(), SettleInThreads());
}

TEST(Threads, AGhostFallsThroughTheGroundOnlyInAStepOnOneThread) {
    for (const bool multithread : {false, true}) {
        Sandbox sandbox;
        sandbox.AddMesh(Floor());
        const SharedBody ghost = sandbox.AddCube(Fixed(0, 1, 0));
        ghost->IsGhost = true;
        const SharedBody cube = sandbox.AddCube(Fixed(3, 1, 0));
        sandbox.Simulate(1, multithread);
        // A free fall of one second covers about 4.9, which takes the ghost from 1 to well below
        // -2.
        EXPECT_EQ(ghost->Position().Y < -2, !multithread) << multithread;
        EXPECT_GT(cube->Position().Y, 0) << multithread;
    }
}

/// Two hundred rays through the hills, from above or from below; none skips back faces.
std::vector<std::optional<RayHit>> CastThroughHills(Sandbox& sandbox, bool fromBelow) {
    Dice dice;
    // Flips the side from which the rays start and the way they run. Starts lie 5 to 15 away in
    // height and rays run at least 22 towards the hills, whose heights stay within 2, so each
    // crosses the surface.
    const F64 side = fromBelow ? -DMath::ONE : DMath::ONE;
    std::vector<std::optional<RayHit>> hits;
    for (int index = 0; index < 200; ++index) {
        const Ray ray{dice.Point(5) + Fixed(0, 10, 0) * side, (dice.Point(8) + Fixed(0, -30, 0)) * side, false};
        const auto hit = sandbox.Collision().Raycast(ray, {});
        hits.push_back(hit ? std::optional<RayHit>(*hit) : std::nullopt);
    }
    return hits;
}

std::ptrdiff_t Misses(const std::vector<std::optional<RayHit>>& hits) {
    return std::ranges::count(hits, false, [](const std::optional<RayHit>& hit) { return hit.has_value(); });
}

TEST(Threads, RaysHitTheSameWhetherSharedOutOrCastSideBySide) {
    Sandbox sandbox;
    const TestMesh hills = Hills();
    sandbox.AddMesh(hills);
    sandbox.Add(std::make_shared<TriangleMeshShape>(std::make_shared<TriangleOctree>(hills.Positions, hills.Triangles)),
                Fixed(3, 0, 0));
    auto other = std::async(std::launch::async, [&sandbox] { return CastThroughHills(sandbox, false); });
    const auto expected = CastThroughHills(sandbox, false);
    // get() waits for the other thread, so the flag below is changed when no cast is running.
    EXPECT_EQ(other.get(), expected);
    EXPECT_EQ(Misses(expected), 0);
    sandbox.Collision().UseSaveMultithreading = true;
    EXPECT_EQ(CastThroughHills(sandbox, false), expected);
}

// A grid gives each of these rays the triangles of several cells, which are always shared out.
TEST(Threads, RaysSharedOutSkipBackFacesWhateverTheyAskFor) {
    Sandbox sandbox;
    sandbox.AddMesh(Hills());
    EXPECT_EQ(Misses(CastThroughHills(sandbox, true)), 0);
    sandbox.Collision().UseSaveMultithreading = true;
    // From below the triangles show their backs, and sharing out skips these although each ray
    // passes false.
    EXPECT_EQ(Misses(CastThroughHills(sandbox, true)), 200);
}

} // namespace
} // namespace vellora::rigid
