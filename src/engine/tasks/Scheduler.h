#pragma once

#include "engine/tasks/Task.h"
#include "engine/tasks/Time.h"

#include <array>
#include <functional>
#include <vector>

namespace vellora::engine {

/// Resumes tasks that wait for time to pass. The `World` owns one and drives it.
class Scheduler {
public:
    /// Where in the frame a task goes on: each follows the components' calls of the same name.
    enum class Moment { FixedStep, Frame, EndOfFrame };

    /// Whether a wait is over, given the time at which it began and the time now.
    using Condition = std::function<bool(const Time& began, const Time& now)>;

    explicit Scheduler(const Time& clock) : time(clock) {}

    const Time& GetTime() const { return time; }

    void Enqueue(TaskChain& chain, Moment moment, Condition isOver);

    /// Resumes the tasks whose wait is over, in the order in which they began to wait.
    void Run(Moment moment);

private:
    struct Waiter {
        std::weak_ptr<TaskChain> Chain;
        Time Began;
        Condition IsOver;
    };

    bool TryResume(const Waiter& waiter) const;

    const Time& time;
    std::array<std::vector<Waiter>, 3> waiters;
};

} // namespace vellora::engine
