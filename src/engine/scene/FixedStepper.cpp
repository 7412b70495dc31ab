#include "engine/scene/FixedStepper.h"

#include <algorithm>
#include <cmath>

namespace vellora::engine {
namespace {

constexpr double Step = Time::FixedDelta;

} // namespace

void FixedStepper::BeginFrame(Time& time, double realSeconds) {
    const double delta = Smooth(std::min(realSeconds, LongestFrame)) * std::max(time.Scale, 0.0f);
    unspent += delta;
    frameNow += delta;
    frameDelta = static_cast<float>(delta);

    time.Now = frameNow;
    time.Delta = frameDelta;
    time.RealDelta = static_cast<float>(realSeconds);
    time.RealNow += realSeconds;
    ++time.FrameCount;
}

bool FixedStepper::NextStep(Time& time) {
    const bool due = unspent >= Step && time.Scale > 0.0f;
    if (due) {
        unspent -= Step;
    }
    time.Now = due ? std::min(frameNow, frameNow - unspent + Step / 2.0) : frameNow;
    time.Delta = due ? Time::FixedDelta : frameDelta;
    return due;
}

// A display near 60 Hz gets exactly one step a frame; what that adds or drops is settled once it nears a whole step.
double FixedStepper::Smooth(double realSeconds) {
    const double owed = realSeconds + drift;
    const bool nearOneStep = std::abs(realSeconds - Step) < 0.15 * Step;
    const double wholeSteps = std::abs(owed - Step) < Step ? Step : Step * std::round(owed / Step);
    const double granted = nearOneStep ? wholeSteps : std::max(owed, 0.0);
    drift = owed - granted;
    return granted;
}

} // namespace vellora::engine
