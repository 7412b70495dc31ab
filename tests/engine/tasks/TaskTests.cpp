/*
 * Runs coroutines on a world's scheduler and checks when they resume, where their results and
 * exceptions arrive, and when they are dropped. The fixture's coroutines append to one shared
 * string, so its text shows who got how far and in what order. Frames and time pass when a test
 * advances the world; resolving a promise needs no advance.
 */
#include "engine/scene/World.h"
#include "engine/tasks/Waits.h"
#include "support/ErrorCapture.h"

#include <gmock/gmock.h>

namespace vellora::engine {
namespace {

class TaskTest : public testing::Test {
protected:
    Task<> NoteAfter(Wait wait, char mark) {
        co_await wait;
        marks += mark;
    }

    Task<int> Twice(Future<int> future) { co_return 2 * co_await future; }

    Task<int> One() { co_return 1; }

    Task<int> CountTo(int limit) {
        int count = 0;
        while (count < limit) {
            count += co_await One();
        }
        co_return count;
    }

    Task<> ThrowNextFrame() {
        co_await NextFrame();
        throw std::runtime_error("boom");
    }

    Task<> Holding([[maybe_unused]] std::shared_ptr<int> resource, Future<int> future) {
        co_await Twice(future);
        marks += '!';
    }

    Task<> DestroyOwner(SceneObject& owner) {
        co_await NextFrame();
        owner.DestroyNow();
        marks += owner.Name();
        // The owner is gone by now, so the task ends here although One would be ready at once.
        co_await One();
        marks += '!';
    }

    std::string marks;
    test::ErrorCapture errors;
    World world;
    // Declared last and so destroyed first: tasks still waiting go before the marks they write to
    // and the world whose scheduler they use.
    TaskScope tasks{world.GetScheduler()};
};

TEST_F(TaskTest, WaitsEndAtTheirMoments) {
    tasks.Start(NoteAfter(Seconds(0.5), 's'));
    tasks.Start(NoteAfter(RealSeconds(0.5), 'r'));
    tasks.Start(NoteAfter(EndOfFrame(), 'e'));
    tasks.Start(NoteAfter(NextFrame(), 'f'));
    tasks.Start(NoteAfter(NextFixedStep(), 'x'));
    world.Advance();
    // One frame ends the waits in its own order, fixed step, next frame, end of frame, and not in
    // the order of the starts.
    EXPECT_EQ(marks, "xfe");

    world.SetTimeScale(0.0f);
    world.AdvanceBy(1.0);
    EXPECT_EQ(marks, "xfer");

    world.SetTimeScale(1.0f);
    world.AdvanceBy(0.5);
    EXPECT_EQ(marks, "xfers");
}

TEST_F(TaskTest, ResultsReachEveryWaiterWithoutGrowingTheStack) {
    const Promise<int> promise;
    const auto early = tasks.Spawn(Twice(promise.GetFuture()));
    EXPECT_FALSE(early.IsDone());
    promise.Resolve(21);

    EXPECT_EQ(early.Result(), 42);
    EXPECT_EQ(tasks.Spawn(Twice(promise.GetFuture())).Result(), 42);
    // Each round awaits a task that finishes at once; resuming one inside another would pile up
    // 200,000 levels of stack.
    EXPECT_EQ(tasks.Spawn(CountTo(200'000)).Result(), 200'000);
}

TEST_F(TaskTest, AnErrorGoesToTheFutureOrElseToTheLog) {
    tasks.Start(ThrowNextFrame());
    const auto spawned = tasks.Spawn(ThrowNextFrame());
    world.Advance();

    EXPECT_THROW(spawned.Result(), std::runtime_error);
    EXPECT_THAT(errors.Lines(), testing::ElementsAre("Exception in a task: boom"));
}

TEST_F(TaskTest, ATaskDiesWithItsSceneInMidWait) {
    const Promise<int> load;
    const auto resource = std::make_shared<int>();
    world.Scenes().Register(
        "Track", [&](SceneObject& root) { root.Add<Component>().WhileAlive(Holding(resource, load.GetFuture())); });
    const auto scene = world.Scenes().Load("Track");
    world.Advance();
    // The test holds one reference and the waiting coroutine's parameter the other, so the count
    // shows whether its frame is alive.
    EXPECT_EQ(resource.use_count(), 2);

    world.Scenes().Unload(scene.Result());
    world.Advance();
    load.Resolve(1);

    EXPECT_EQ(resource.use_count(), 1);
    EXPECT_EQ(marks, "");
}

TEST_F(TaskTest, ATaskThatDestroysItsOwnerStopsAtItsNextAwait) {
    SceneObject& owner = world.Permanent().CreateChild("owner");
    const TaskHandle handle = owner.Add<Component>().WhileEnabled(DestroyOwner(owner));
    EXPECT_TRUE(handle.IsRunning());
    world.AdvanceBy(0.1);

    EXPECT_EQ(marks, "owner");
    EXPECT_FALSE(handle.IsRunning());
}

} // namespace
} // namespace vellora::engine
