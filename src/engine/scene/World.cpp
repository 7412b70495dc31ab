/*
 * Runs each frame as a fixed sequence of phases in which facilities, components and tasks take
 * turns, and empties the world when it ends. Removal has two stages. Deferred destructions wait in
 * the doomed lists until `DestroyDoomed`, late in the frame, while destroyed objects and
 * components stay in memory in the dead lists until `FreeDead` runs between phases.
 */
#include "engine/scene/World.h"

#include "base/Console.h"

#include <cmath>

namespace vellora::engine {

World::World() {
    // This has to be the first root, because `Permanent` returns `roots.front()`.
    CreateRoot("Permanent", [](SceneObject&) {});
}

World::~World() {
    Clear();
}

void World::Advance(double realSeconds) {
    stepper.BeginFrame(time, realSeconds);
    scenes.Update();
    runner.StartNewcomers();
    Notify(FrameStarting);
    RunFixedSteps();
    runner.Frame();
    FreeDead();
    scheduler.Run(Scheduler::Moment::Frame);
    runner.AfterFrame();
    runner.StartNewcomers();
    // What was doomed up to here is gone before `Drawing`; what is doomed later waits for the next
    // frame.
    DestroyDoomed();
    Notify(Drawing);
    runner.EndOfFrame();
    scheduler.Run(Scheduler::Moment::EndOfFrame);
    runner.ForgetDisabled();
    FreeDead();
}

void World::AdvanceBy(double realSeconds) {
    // Rounds to whole frames: 0.1 seconds gives 6, and less than half a step gives none.
    for (auto frames = std::lround(realSeconds / Time::FixedDelta); frames > 0; --frames) {
        Advance();
    }
}

void World::Clear() {
    // Leaves the permanent root, which is emptied below but kept.
    while (roots.size() > 1) {
        roots.back()->DestroyNow();
    }
    FreeDead();
    while (!Permanent().Children().empty() || !Permanent().Components().empty()) {
        if (!Permanent().Children().empty()) {
            Permanent().Children().back()->DestroyNow();
        } else {
            Permanent().Components().back()->DestroyNow();
        }
        FreeDead();
    }
    scenes.requests.clear();
}

SceneObject* World::Find(std::string_view name, Search search) const {
    for (const auto& root : roots) {
        if (SceneObject* found = root->Find(name, search)) {
            return found;
        }
    }
    return nullptr;
}

SceneObject& World::CreateRoot(std::string name, const Template& build) {
    // The root joins `roots` before its template runs. The reference is to the object and not to
    // the vector's slot, so it survives the template adding more roots.
    SceneObject& root = *roots.emplace_back(new SceneObject(*this, nullptr, std::move(name)));
    root.Build(build);
    return root;
}

void World::RunFixedSteps() {
    while (stepper.NextStep(time)) {
        runner.FixedStep();
        scheduler.Run(Scheduler::Moment::FixedStep);
        // Freed after each step, so a frame that catches up on several does not pile up dead
        // objects.
        FreeDead();
    }
}

void World::Notify(Event<>& event) {
    FreeDead();
    try {
        event.Raise();
    } catch (...) {
        Console::ReportCurrentException("a facility");
    }
    FreeDead();
}

void World::DestroyDoomed() {
    const auto destroyAll = [](auto& doomed) {
        // Takes the list away first, so that a destruction which dooms more does not grow the
        // vector being walked; the loop below picks up the additions.
        for (const auto& victim : std::exchange(doomed, {})) {
            if (victim) {
                victim->DestroyNow();
            }
        }
    };
    while (!doomedComponents.empty() || !doomedObjects.empty()) {
        destroyAll(doomedComponents);
        destroyAll(doomedObjects);
    }
}

void World::FreeDead() {
    while (!deadComponents.empty() || !deadObjects.empty()) {
        runner.ForgetDisabled();
        // Destructors may destroy more; components go first, while their objects are still in memory.
        auto objects = std::exchange(deadObjects, {});
        std::exchange(deadComponents, {}).clear();
    }
}

} // namespace vellora::engine
