/*
 * Builds the waits that tasks await, each pairing a moment of the frame with the condition that
 * the scheduler tests there.
 */
#include "engine/tasks/Waits.h"

namespace vellora::engine {
namespace {

/// Keeps a wait of a whole number of frames from lasting one more through rounding.
constexpr double Tolerance = 1e-6;

// Enough for a wait that ends when its moment next runs, because `Scheduler::Run` does not test
// waiters added during that run.
bool Always(const Time&, const Time&) {
    return true;
}

bool IsLaterFrame(const Time& began, const Time& now) {
    return now.FrameCount > began.FrameCount;
}

Wait Elapsed(double Time::*clock, double duration) {
    return {Scheduler::Moment::Frame, [=](const Time& began, const Time& now) {
                // `Seconds(0.5)` begun at 2.0 ends in the first later frame whose `Now` is at
                // least 2.499999. A duration of 0 still waits one frame.
                return IsLaterFrame(began, now) && now.*clock - began.*clock >= duration - Tolerance;
            }};
}

} // namespace

Wait NextFrame() {
    return {Scheduler::Moment::Frame, IsLaterFrame};
}

Wait NextFixedStep() {
    return {Scheduler::Moment::FixedStep, Always};
}

Wait EndOfFrame() {
    return {Scheduler::Moment::EndOfFrame, Always};
}

Wait Seconds(double duration) {
    return Elapsed(&Time::Now, duration);
}

Wait RealSeconds(double duration) {
    return Elapsed(&Time::RealNow, duration);
}

Task<> Until(std::function<bool()> condition) {
    while (!condition()) {
        co_await NextFrame();
    }
}

} // namespace vellora::engine
