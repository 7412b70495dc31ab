/*
 * Keeps one queue of waiting tasks for each moment of the frame, and resumes those whose condition
 * holds when that moment runs.
 */
#include "engine/tasks/Scheduler.h"

#include "base/Console.h"

namespace vellora::engine {

void Scheduler::Enqueue(TaskChain& chain, Moment moment, Condition isOver) {
    waiters[static_cast<std::size_t>(moment)].push_back({chain.weak_from_this(), time, std::move(isOver)});
}

void Scheduler::Run(Moment moment) {
    auto& queue = waiters[static_cast<std::size_t>(moment)];
    // A resumed task may wait for the same moment again. It then lands in the emptied `queue`, is
    // not tested in this run, and goes behind the waiters that are left.
    auto earlier = std::exchange(queue, {});
    std::erase_if(earlier, [this](const Waiter& waiter) { return TryResume(waiter); });
    std::move(queue.begin(), queue.end(), std::back_inserter(earlier));
    queue = std::move(earlier);
}

bool Scheduler::TryResume(const Waiter& waiter) const {
    const auto chain = waiter.Chain.lock();
    if (!chain || !chain->IsRunning()) {
        // True drops the waiter, so ended and cancelled tasks leave the queue here.
        return true;
    }
    try {
        if (!waiter.IsOver(waiter.Began, time)) {
            return false;
        }
        chain->Resume();
    } catch (...) {
        Console::ReportCurrentException("a task's wait condition");
        chain->Cancel();
    }
    return true;
}

} // namespace vellora::engine
