/*
 * Starts tasks as chains that their scope owns, while handles only observe or cancel them.
 */
#include "engine/tasks/TaskScope.h"

#include "base/Console.h"

namespace vellora::engine {

bool TaskHandle::IsRunning() const {
    const auto started = chain.lock();
    return started && started->IsRunning();
}

void TaskHandle::Cancel() {
    if (const auto started = chain.lock()) {
        started->Cancel();
    }
}

void TaskScope::CancelAll() {
    // Emptied first, because destroying a task's locals may reach this scope again.
    const auto cancelled = std::exchange(chains, {});
    for (const auto& chain : cancelled) {
        chain->Cancel();
    }
}

void TaskScope::ReportEscapedError() {
    Console::ReportCurrentException("a task");
}

TaskHandle TaskScope::Launch(Task<> root) {
    std::erase_if(chains, [](const auto& chain) { return !chain->IsRunning(); });
    // The chain destroys the frame from now on, so `root` must let go of it.
    const auto coroutine = std::exchange(root.coroutine, nullptr);
    const auto chain = std::make_shared<TaskChain>(scheduler, coroutine);
    // Needed before the first resume, since whatever the task awaits finds the chain through its
    // promise.
    coroutine.promise().Chain = chain.get();
    chains.push_back(chain);
    chain->Resume();
    return TaskHandle(chain);
}

} // namespace vellora::engine
