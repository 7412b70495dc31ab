/*
 * Runs a chain of coroutines from one loop, and destroys its frames only while none of them is
 * executing.
 */
#include "engine/tasks/Task.h"

namespace vellora::engine {

void TaskChain::Resume() {
    if (!IsRunning() || onStack) {
        return;
    }
    // The task may drop the last other reference to this chain while it runs.
    const auto keepAlive = shared_from_this();
    onStack = true;
    do {
        // Assumes a real wait; `ContinueWith` clears this when another coroutine of the chain
        // should run next.
        waiting = true;
        next.resume();
    } while (!waiting && !cancelled);
    onStack = false;
    if (cancelled || root.done()) {
        DestroyFrames();
    }
}

void TaskChain::Cancel() {
    cancelled = true;
    if (!onStack) {
        DestroyFrames();
    }
}

void TaskChain::DestroyFrames() {
    if (const auto first = std::exchange(root, nullptr)) {
        first.destroy();
    }
}

} // namespace vellora::engine
