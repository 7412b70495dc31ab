#pragma once

#include "engine/tasks/Scheduler.h"

namespace vellora::engine {

/// What the functions below give a task to `co_await`.
struct [[nodiscard]] Wait {
    Wait(Scheduler::Moment moment, Scheduler::Condition isOver) : Moment(moment), IsOver(std::move(isOver)) {}

    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}

    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) {
        TaskChain& chain = *waiter.promise().Chain;
        chain.GetScheduler().Enqueue(chain, Moment, std::move(IsOver));
    }

    Scheduler::Moment Moment;
    Scheduler::Condition IsOver;
};

Wait NextFrame();
Wait NextFixedStep();

/// After the frame has been drawn.
Wait EndOfFrame();

/// Game time, which stands still at time scale 0. Like `RealSeconds`, it waits for at least the next frame.
Wait Seconds(double duration);
Wait RealSeconds(double duration);

/// Tests the condition at once and then once a frame.
Task<> Until(std::function<bool()> condition);

} // namespace vellora::engine
