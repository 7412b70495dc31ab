#pragma once

#include "engine/tasks/Time.h"

namespace vellora::engine {

/// Turns the real durations of frames into game time and a number of fixed steps.
class FixedStepper {
public:
    /// The most game time that one frame makes up for after a stall, in seconds.
    static constexpr double LongestFrame = 0.25;

    /// Moves `time` on to the next frame.
    void BeginFrame(Time& time, double realSeconds);

    /// Makes `time` describe the next fixed step that is due. When none is, makes it describe the frame again.
    bool NextStep(Time& time);

private:
    double Smooth(double realSeconds);

    /// Starts half a step in, as far as can be from the boundary where jitter would skip or double a step.
    double unspent = Time::FixedDelta / 2.0;
    /// Real time that smoothing has held back or run ahead of.
    double drift = 0.0;
    double frameNow = 0.0;
    float frameDelta = 0.0f;
};

} // namespace vellora::engine
